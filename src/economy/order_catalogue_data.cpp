/*
 * Turns the catalogue's JSON text into per-world component and order tables, then answers lookups
 * on them. Parse reads the text into a tree and lets the parser walk it, filling a local catalogue
 * that is handed out only when the whole walk succeeds. Inside a world the components are read
 * before the orders, because orders are checked against them. The lookups rely on what the walk
 * has proved, such as picture lists that are not empty, and return null or empty for an unknown
 * world or id.
 */
#include "economy/order_catalogue_data.h"

#include <algorithm>

#include <nlohmann/json.hpp>
#include <set>

#include "economy/data_file.h"
#include "platform/json_messages.h"
#include "platform/json_reader.h"
#include "worlds/world_facts.h"

namespace game {

using nlohmann::json;

namespace {

constexpr std::size_t kMaxComponents = 5;  // an order bubble draws at most five layers per dish

// The upgrade key `key` of world `table` that picks component pictures; null when the world
// has no such key.
const PictureKey* picture_key(int table, std::string_view key) {
  if (const WorldFacts* world = world_facts(table))
    for (const PictureKey& known : world->picture_keys)
      if (key == known.key) return &known;
  return nullptr;
}

// Upgrade values come from saved data and may be negative or too large, so both ends are tested;
// with 4 entries, -1 and 4 give null.
const std::string* entry_at(const std::vector<std::string>& list, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < list.size() ? &list[static_cast<std::size_t>(index)]
                                                                     : nullptr;
}

}  // namespace

// Walks the parsed tree and fills the catalogue; the first fault found ends the walk.
class OrderCatalogueParser {
 public:
  // Both are kept by reference or pointer, so they must outlive the parser; null `pictures` turns
  // off the art check.
  OrderCatalogueParser(OrderCatalogueData& data, const KnownPictures* pictures) : data_(data), pictures_(pictures) {}

  bool Read(const json& root) {
    if (!root.is_object() || !root.contains("worlds")) return Fail("top level", "expected an object with \"worlds\"", root);
    const json& worlds = root["worlds"];
    const auto count = static_cast<std::size_t>(world_count());
    if (!worlds.is_array() || worlds.size() != count) {
      return Fail("\"worlds\"", "expected an array of " + std::to_string(count) + " worlds", worlds);
    }
    // Sized before the walk because component() tests the table against worlds_.size(); without
    // this ReadOrder would find no component.
    data_.worlds_.resize(count);
    for (int table = 0; table < static_cast<int>(count); ++table) {
      if (!ReadWorld(table, worlds[static_cast<std::size_t>(table)])) return false;
    }
    return true;
  }

  const std::string& where() const { return where_fault_; }
  const std::string& what() const { return what_; }

 private:
  bool ReadWorld(int table, const json& world) {
    // Prefix for the fault places of this world, counted from 1: table 0 is reported as "world 1".
    where_ = "world " + std::to_string(table + 1);
    if (!world.is_object()) return Fail(where_, "expected an object", world);
    if (!world.contains("components") || !world["components"].is_object()) {
      return Fail(where_ + ", \"components\"", "expected an object of component pictures", world.value("components", json()));
    }
    for (const auto& [name, rule] : world["components"].items()) {
      if (!ReadComponent(table, name, rule)) return false;
    }
    if (!world.contains("orders") || !world["orders"].is_array()) {
      return Fail(where_ + ", \"orders\"", "expected an array of orders", world.value("orders", json()));
    }
    const json& orders = world["orders"];
    const std::vector<std::string> expected = OrderCatalogueData::ExpectedIds(table);
    // The count is compared first so that expected[i] in the loop below stays in range.
    if (orders.size() != expected.size()) {
      return Fail(where_ + ", \"orders\"", "expected " + std::to_string(expected.size()) + " orders, found " +
                                               std::to_string(orders.size()));
    }
    for (std::size_t i = 0; i < orders.size(); ++i) {
      if (!ReadOrder(table, i, orders[i], expected[i])) return false;
      // Runs after ReadOrder has appended order i, since it reads that entry and compares it with
      // the ones before.
      if (!CheckRecognisable(table, i)) return false;
    }
    return true;
  }

  // Dishes are recognised by the first order in matching order whose list equals the plate's,
  // so an order equal to an earlier one could never be recognised.
  bool CheckRecognisable(int table, std::size_t index) {
    const auto& orders = data_.worlds_[static_cast<std::size_t>(table)].orders;
    const OrderDefinition& added = orders[index];
    for (std::size_t i = 0; i < index; ++i) {
      // CompareLists ignores order, so {a, b, c} after {a, c, b} is refused even though the layers
      // are stacked differently.
      if (!OrderCatalogueData::CompareLists(orders[i].components, added.components)) continue;
      return Fail(where_ + ", \"orders\"[" + std::to_string(index) + "] \"" + added.id + "\", \"components\"",
                  "the same components as \"" + orders[i].id + "\", so this dish could never be recognised");
    }
    return true;
  }

  bool ReadOrder(int table, std::size_t index, const json& order, const std::string& expected_id) {
    const std::string at = where_ + ", \"orders\"[" + std::to_string(index) + "]";
    if (!order.is_object() || !order.contains("id") || !order["id"].is_string()) {
      return Fail(at, "expected an object with a string \"id\"", order);
    }
    OrderDefinition definition{order["id"].get<std::string>(), {}};
    if (definition.id != expected_id) {
      return Fail(at, "expected \"" + expected_id + "\" here (orders are listed in matching order)", order["id"]);
    }
    // value() returns a copy, kept alive by the const reference; a missing key becomes null and
    // fails the array test.
    const json& parts = order.value("components", json());
    const std::string parts_at = at + " \"" + definition.id + "\", \"components\"";
    if (!parts.is_array() || parts.empty() || parts.size() > kMaxComponents) {
      return Fail(parts_at, "expected an array of 1 to 5 component ids", parts);
    }
    for (std::size_t j = 0; j < parts.size(); ++j) {
      const std::string part_at = parts_at + "[" + std::to_string(j) + "]";
      if (!parts[j].is_string()) return Fail(part_at, "expected a component id", parts[j]);
      const std::string name = parts[j].get<std::string>();
      // Looks in the components already read for this world, so a name used only in another world
      // is refused.
      const ComponentPictures* component = data_.component(table, name);
      if (!component) return Fail(part_at, quoted(name) + " is not a component of world " + std::to_string(table + 1));
      // Only position 0 may hold a plate, but nothing here demands one: a dish without a plate
      // passes.
      if (component->is_plate && j != 0) return Fail(part_at, "the plate " + quoted(name) + " must come first");
      // A plate takes each component once, so a dish asking for one twice could never be made.
      if (std::find(definition.components.begin(), definition.components.end(), name) != definition.components.end())
        return Fail(part_at, quoted(name) + " is already in this dish; a plate takes each component once");
      definition.components.push_back(name);
    }
    data_.worlds_[static_cast<std::size_t>(table)].orders.push_back(std::move(definition));
    return true;
  }

  bool ReadComponent(int table, const std::string& name, const json& rule) {
    const std::string at = where_ + ", \"components\"." + quoted(name);
    if (!rule.is_object()) return Fail(at, "expected an object", rule);
    ComponentPictures pictures;
    if (!ReadString(at, rule, "picture", pictures.picture) || !ReadString(at, rule, "index", pictures.index_key)) {
      return false;
    }
    // Only a JSON true counts; a missing flag or the string "true" leaves the component an
    // ordinary one without a fault.
    pictures.is_plate = rule.contains("plate") && rule["plate"] == true;
    // The presence of "set_index" chooses the two-key form, which reads "picture_sets"; otherwise
    // one list is read from "pictures".
    if (rule.contains("set_index")) {
      pictures.rule = ComponentPictures::Rule::kByTwoKeys;
      if (!ReadString(at, rule, "set_index", pictures.set_key) || !CheckKey(table, at + ", \"set_index\"", pictures.set_key) ||
          !CheckKey(table, at + ", \"index\"", pictures.index_key)) {
        return false;
      }
      if (!ReadSets(at + ", \"picture_sets\"", rule.value("picture_sets", json()), pictures.picture_sets)) return false;
      // Upgrade values run from 0 to the key's highest, so a highest of 3 needs 4 sets.
      if (!CheckLength(at + ", \"picture_sets\"", pictures.picture_sets.size(), MaxOf(table, pictures.set_key) + 1)) {
        return false;
      }
      for (std::size_t s = 0; s < pictures.picture_sets.size(); ++s) {
        const auto need = MaxOf(table, pictures.index_key) + 1;
        if (!CheckLength(at + ", \"picture_sets\"[" + std::to_string(s) + "]", pictures.picture_sets[s].size(), need)) {
          return false;
        }
      }
    } else {
      // One-key rules also use picture_sets, with the list as set 0, so picture_of reads a single
      // structure.
      pictures.picture_sets.emplace_back();
      if (!ReadList(at + ", \"pictures\"", rule.value("pictures", json()), pictures.picture_sets[0])) return false;
      if (!ReadSingleListRule(table, at, pictures)) return false;
    }
    data_.worlds_[static_cast<std::size_t>(table)].components.emplace(name, std::move(pictures));
    return true;
  }

  // Picks the rule from the index word. "none" needs exactly one picture, "always 0" accepts any
  // length because ReadList has already refused an empty list, and other words must be upgrade
  // keys with a list long enough for their highest value.
  bool ReadSingleListRule(int table, const std::string& at, ComponentPictures& pictures) {
    const std::size_t count = pictures.picture_sets[0].size();
    if (pictures.index_key == "none") {
      pictures.rule = ComponentPictures::Rule::kSingle;
      if (count != 1) return Fail(at + ", \"pictures\"", "expected exactly one picture for \"none\"");
    } else if (pictures.index_key == "always 0") {
      pictures.rule = ComponentPictures::Rule::kFirstEntry;
    } else {
      pictures.rule = ComponentPictures::Rule::kByKey;
      if (!CheckKey(table, at + ", \"index\"", pictures.index_key)) return false;
      if (!CheckLength(at + ", \"pictures\"", count, MaxOf(table, pictures.index_key) + 1)) return false;
    }
    return true;
  }

  bool ReadString(const std::string& at, const json& object, const char* key, std::string& out) {
    // The tests run left to right: get_ref throws on a value that is not a string, so is_string
    // must come before it.
    if (!object.contains(key) || !object[key].is_string() || object[key].get_ref<const std::string&>().empty()) {
      return Fail(at + ", \"" + key + "\"", "expected a non-empty string", object.value(key, json()));
    }
    out = object[key].get<std::string>();
    return true;
  }

  bool ReadList(const std::string& at, const json& list, std::vector<std::string>& out) {
    if (!list.is_array() || list.empty()) return Fail(at, "expected a non-empty array of picture names", list);
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (!list[i].is_string() || list[i].get_ref<const std::string&>().empty()) {
        return Fail(at + "[" + std::to_string(i) + "]", "expected a picture name", list[i]);
      }
      const std::string& name = list[i].get_ref<const std::string&>();
      // A null pictures_ skips the check, and allows() also accepts every name while no art has
      // been given.
      if (pictures_ && !pictures_->allows(name)) {
        return Fail(at + "[" + std::to_string(i) + "]", engine::shown_json(list[i]) + " is not a picture of the art table");
      }
      out.push_back(name);
    }
    return true;
  }

  bool ReadSets(const std::string& at, const json& sets, std::vector<std::vector<std::string>>& out) {
    if (!sets.is_array() || sets.empty()) return Fail(at, "expected an array of picture lists", sets);
    for (std::size_t i = 0; i < sets.size(); ++i) {
      // The new set is appended first and filled in place, so a failed read leaves a partial set
      // in a local object that is then dropped.
      out.emplace_back();
      if (!ReadList(at + "[" + std::to_string(i) + "]", sets[i], out.back())) return false;
    }
    return true;
  }

  bool CheckKey(int table, const std::string& at, const std::string& key) {
    if (picture_key(table, key)) return true;
    return Fail(at, quoted(key) + " is not an upgrade key of world " + std::to_string(table + 1) +
                        " (or \"none\" / \"always 0\")");
  }

  // A minimum, not an exact length: entries past the highest level are accepted.
  bool CheckLength(const std::string& at, std::size_t count, int needed) {
    if (count >= static_cast<std::size_t>(needed)) return true;
    return Fail(at, "expected at least " + std::to_string(needed) + " entries (one per upgrade level), found " +
                        std::to_string(count));
  }

  // A name from the file as a message shows it: quoted, and short whatever its length.
  static std::string quoted(const std::string& name) { return engine::shown_json(json(name)); }

  // Dereferences the lookup without a test, so CheckKey must have accepted the key first.
  static int MaxOf(int table, const std::string& key) { return picture_key(table, key)->highest; }

  // Returns false so that callers can record the fault and leave in one statement; since each
  // caller returns at once, the first fault is the one kept.
  bool Fail(const std::string& at, const std::string& what) {
    where_fault_ = at;
    what_ = what;
    return false;
  }
  bool Fail(const std::string& at, const std::string& what, const json& got) {
    return Fail(at, what + ", got " + engine::shown_json(got));
  }

  OrderCatalogueData& data_;
  const KnownPictures* pictures_;
  std::string where_;
  std::string where_fault_;
  std::string what_;
};

LoadResult<OrderCatalogueData> OrderCatalogueData::Parse(std::string_view json_text, const KnownPictures* pictures) {
  const engine::JsonReadResult read = engine::read_json(json_text);
  // Text the reader refuses is reported with the reader's own position; faults found by the walk
  // carry a path such as "world 1" instead.
  if (!read.ok()) return LoadResult<OrderCatalogueData>::Fail(read);
  OrderCatalogueData data;
  OrderCatalogueParser parser(data, pictures);
  if (!parser.Read(read.value)) return LoadResult<OrderCatalogueData>::Fail(parser.where(), parser.what());
  return LoadResult<OrderCatalogueData>::Ok(std::move(data));
}

LoadResult<OrderCatalogueData> OrderCatalogueData::ParseFile(const std::filesystem::path& path,
                                                             const KnownPictures* pictures) {
  return parse_data_file<OrderCatalogueData>(path, [&](std::string_view text) { return Parse(text, pictures); });
}

std::vector<std::string> OrderCatalogueData::ExpectedIds(int table) {
  const WorldFacts* world = world_facts(table);
  return world ? order_ids_of(*world) : std::vector<std::string>{};
}

const std::vector<OrderDefinition>& OrderCatalogueData::orders(int table) const {
  // A static empty list gives the returned reference something to refer to after the call.
  static const std::vector<OrderDefinition> none;
  return table >= 0 && table < world_count() ? worlds_[static_cast<std::size_t>(table)].orders : none;
}

const std::vector<std::string>* OrderCatalogueData::components_of(int table, std::string_view id) const {
  for (const OrderDefinition& order : orders(table)) {
    // Points into the catalogue, so the result is valid only while the catalogue is alive and
    // unchanged.
    if (order.id == id) return &order.components;
  }
  return nullptr;
}

const ComponentPictures* OrderCatalogueData::component(int table, std::string_view component_id) const {
  if (table < 0 || table >= world_count()) return nullptr;
  const auto& components = worlds_[static_cast<std::size_t>(table)].components;
  // The map's std::less<> comparator accepts a string_view here without building a std::string.
  const auto it = components.find(component_id);
  return it == components.end() ? nullptr : &it->second;
}

const std::string* OrderCatalogueData::picture_of(int table, std::string_view component_id,
                                                  const UpgradeValueReader& read) const {
  const ComponentPictures* pictures = component(table, component_id);
  if (!pictures) return nullptr;
  switch (pictures->rule) {
    case ComponentPictures::Rule::kSingle:
    case ComponentPictures::Rule::kFirstEntry:
      // Entry 0 exists because ReadList refuses an empty list; `read` is not called for these
      // rules.
      return &pictures->picture_sets[0][0];
    case ComponentPictures::Rule::kByKey:
      return entry_at(pictures->picture_sets[0], read(pictures->index_key));
    case ComponentPictures::Rule::kByTwoKeys: {
      const int set = read(pictures->set_key);
      // The set value is checked before it indexes; parsing guarantees enough sets up to the key's
      // highest value, but a saved value may lie outside that.
      if (set < 0 || static_cast<std::size_t>(set) >= pictures->picture_sets.size()) return nullptr;
      return entry_at(pictures->picture_sets[static_cast<std::size_t>(set)], read(pictures->index_key));
    }
  }
  return nullptr;
}

std::string_view OrderCatalogueData::product_id(int table, const std::vector<std::string>& items) const {
  for (const OrderDefinition& order : orders(table)) {
    // Items in the order {b, a, c} find a dish stored as {a, b, c}. Parsing refuses equal lists
    // within a world, so at most one order matches. The returned view points into the stored id.
    if (CompareLists(items, order.components)) return order.id;
  }
  return {};
}

}  // namespace game
