/*
 * Turns the sheet's JSON into checked level parameters and answers questions about them. Parse
 * reads the text and hands it to the parser, which goes from worlds to levels to customers and
 * keeps the place and reason of a fault. The catalogue must already be loaded, because each order
 * id is looked up in it. FirstUnreachableTarget is a separate, later check that also needs the
 * kitchens' prices.
 */
#include "economy/economy_sheet.h"

#include <nlohmann/json.hpp>

#include "economy/data_file.h"
#include "platform/json_messages.h"
#include "platform/json_reader.h"
#include "worlds/world_facts.h"

namespace game {

using nlohmann::json;

namespace {

constexpr std::size_t kMaxDishesPerCustomer = 3;
// Far above any real level, low enough that the values stay ints.
constexpr long long kMaxValue = 1000000;
// The first customer is called when the clock starts and needs several seconds to walk to
// a seat and order; a shorter clock ends before anything can be served.
constexpr long long kMinLevelSeconds = 10;

}  // namespace

// Validates the sheet level by level; the first fault found ends the walk.
class EconomySheetParser {
 public:
  // Both are held by reference and must outlive the parser. It writes into the sheet as it goes,
  // so after a failed Read the sheet is half filled and has to be dropped.
  EconomySheetParser(EconomySheet& sheet, const OrderCatalogueData& catalogue) : sheet_(sheet), catalogue_(catalogue) {}

  // The number of worlds must match exactly, neither fewer nor more, since the position in the
  // array is the table index.
  bool Read(const json& root) {
    const int count = world_count();
    const std::string worlds = std::to_string(count) + " worlds";
    if (!root.is_array()) return Fail("top level", "expected an array of " + worlds + ", got " + engine::shown_json(root));
    if (root.size() != static_cast<std::size_t>(count)) {
      return Fail("top level", "expected " + worlds + ", found " + std::to_string(root.size()));
    }
    // Sized up front because ReadWorld appends to the entry of its own table.
    sheet_.levels_.resize(static_cast<std::size_t>(count));
    for (int table = 0; table < count; ++table) {
      if (!ReadWorld(table, root[static_cast<std::size_t>(table)])) return false;
    }
    return true;
  }

  const std::string& where() const { return where_; }
  const std::string& what() const { return what_; }

 private:
  bool ReadWorld(int table, const json& world) {
    // Messages count worlds from 1 while the code counts from 0: table 0 is "world 1".
    const std::string at = "world " + std::to_string(table + 1);
    const int levels = world_facts(table)->level_count;
    if (!world.is_array()) return Fail(at, "expected an array of levels, got " + engine::shown_json(world));
    // The file keeps an entry 0 so that level n stands at index n: a world of 40 levels needs 41
    // entries. Entry 0 is never looked at, so it may hold anything.
    if (world.size() != static_cast<std::size_t>(levels) + 1) {
      return Fail(at, "expected levels 1 to " + std::to_string(levels) + " after the unused entry 0 (" +
                          std::to_string(levels + 1) + " entries), found " + std::to_string(world.size()) +
                          " entries");
    }
    for (int n = 1; n <= levels; ++n) {
      LevelParameters level;
      if (!ReadLevel(table, n, world[static_cast<std::size_t>(n)], level)) return false;
      // Stored without the unused entry, so level 1 lands at index 0; level() subtracts 1 to
      // match.
      sheet_.levels_[static_cast<std::size_t>(table)].push_back(std::move(level));
    }
    return true;
  }

  bool ReadLevel(int table, int n, const json& entry, LevelParameters& level) {
    const std::string at = "world " + std::to_string(table + 1) + ", level " + std::to_string(n);
    if (!entry.is_object()) return Fail(at, "expected an object, got " + engine::shown_json(entry));
    // The && chain stops at the first field that fails, which keeps that field's message from
    // being overwritten by a later one.
    return ReadInt(at, entry, "Customer Time", 1, level.customer_time) && ReadInt(at, entry, "Coins", 1, level.coins) &&
           ReadInt(at, entry, "Time", kMinLevelSeconds, level.time) && ReadCustomers(table, at, entry, level.customers);
  }

  // Accepts whole numbers from min up to kMaxValue, both ends included, and writes out only on
  // success. A number written as 60.0 is a float in JSON and is refused, as is "60" in quotes.
  bool ReadInt(const std::string& at, const json& entry, const char* key, long long min, int& out) {
    if (!entry.contains(key)) return Fail(at, std::string("\"") + key + "\" is missing");
    const json& value = entry[key];
    const std::string here = at + ", \"" + key + "\"";
    const std::string expected = "expected an integer " + std::to_string(min) + "-" + std::to_string(kMaxValue);
    if (!value.is_number_integer()) return Fail(here, expected + ", got " + engine::shown_json(value));
    // Unsigned JSON numbers above the signed range must not wrap into the accepted range.
    const bool too_big = value.is_number_unsigned() &&
                         value.get<unsigned long long>() > static_cast<unsigned long long>(kMaxValue);
    // An oversized unsigned value is replaced by 1000001, one above the limit, so the range test
    // below refuses it. The message still shows the number as the file has it.
    const long long number = too_big ? kMaxValue + 1 : value.get<long long>();
    if (number < min || number > kMaxValue) return Fail(here, expected + ", got " + engine::shown_json(value));
    out = static_cast<int>(number);
    return true;
  }

  // An empty customers array passes and gives a level without customers, but an empty order inside
  // it is refused. The same id may appear twice in one order.
  bool ReadCustomers(int table, const std::string& at, const json& entry, CustomerOrders& out) {
    if (!entry.contains("Customers")) return Fail(at, "\"Customers\" is missing");
    const json& customers = entry["Customers"];
    const std::string here = at + ", \"Customers\"";
    if (!customers.is_array()) return Fail(here, "expected an array of customers, got " + engine::shown_json(customers));
    for (std::size_t i = 0; i < customers.size(); ++i) {
      const json& order = customers[i];
      const std::string order_at = here + "[" + std::to_string(i) + "]";
      if (!order.is_array()) return Fail(order_at, "expected an array of 1 to 3 order ids, got " + engine::shown_json(order));
      if (order.empty() || order.size() > kMaxDishesPerCustomer) {
        return Fail(order_at, "expected 1 to 3 order ids, found " + std::to_string(order.size()));
      }
      std::vector<std::string> ids;
      for (std::size_t j = 0; j < order.size(); ++j) {
        // Positions here count from 0, unlike worlds and levels: "Customers"[0][2] is the third
        // dish of the first customer.
        const std::string id_at = order_at + "[" + std::to_string(j) + "]";
        if (!order[j].is_string()) return Fail(id_at, "expected an order id, got " + engine::shown_json(order[j]));
        std::string id = order[j].get<std::string>();
        // Looked up in the level's own world, so an id that exists only in another world is
        // refused.
        if (!catalogue_.has_order(table, id)) {
          return Fail(id_at, engine::shown_json(order[j]) + " is not a world-" + std::to_string(table + 1) + " order");
        }
        ids.push_back(std::move(id));
      }
      out.push_back(std::move(ids));
    }
    return true;
  }

  // Returns false so that a caller can record the fault and leave in one statement.
  bool Fail(const std::string& at, const std::string& what) {
    where_ = at;
    what_ = what;
    return false;
  }

  EconomySheet& sheet_;
  const OrderCatalogueData& catalogue_;
  std::string where_;
  std::string what_;
};

// Broken JSON is reported by the reader before any level is looked at. The sheet is local and is
// handed out only after a full pass, so a caller never sees a half-read one.
LoadResult<EconomySheet> EconomySheet::Parse(std::string_view json_text, const OrderCatalogueData& catalogue) {
  const engine::JsonReadResult read = engine::read_json(json_text);
  if (!read.ok()) return LoadResult<EconomySheet>::Fail(read);
  EconomySheet sheet;
  EconomySheetParser parser(sheet, catalogue);
  if (!parser.Read(read.value)) return LoadResult<EconomySheet>::Fail(parser.where(), parser.what());
  return LoadResult<EconomySheet>::Ok(std::move(sheet));
}

LoadResult<EconomySheet> EconomySheet::ParseFile(const std::filesystem::path& path,
                                                 const OrderCatalogueData& catalogue) {
  // The wrapper puts the file path in front of the message, so Parse itself knows only places
  // inside the text.
  return parse_data_file<EconomySheet>(path, [&](std::string_view text) { return Parse(text, catalogue); });
}

// An unknown table gives 0 instead of an error, and level() relies on that: with a count of 0
// every level number is out of range, so levels_ is not indexed with a bad table.
int EconomySheet::level_count(int table) const {
  const auto worlds = static_cast<int>(levels_.size());
  return table >= 0 && table < worlds ? static_cast<int>(levels_[static_cast<std::size_t>(table)].size()) : 0;
}

// Takes the level number as players count it, from 1. The pointer refers into the sheet and is
// valid only as long as the sheet is kept and not moved or changed.
const LevelParameters* EconomySheet::level(int table, int level_number) const {
  if (level_number < 1 || level_number > level_count(table)) return nullptr;
  return &levels_[static_cast<std::size_t>(table)][static_cast<std::size_t>(level_number - 1)];
}

bool EconomySheet::CopyCustomers(int table, int level_number, CustomerOrders& out) const {
  // Cleared before the lookup, so after a false return the caller holds an empty list and not the
  // orders of an earlier level.
  out.clear();
  const LevelParameters* parameters = level(table, level_number);
  if (!parameters) return false;
  for (const auto& order : parameters->customers) out.push_back(order);
  return true;
}

// Adds up the most that every dish of a level can earn and compares it with the target. With one
// customer ordering a dish worth 10 and another ordering dishes worth 12 and 8, the most is 30: a
// target of 30 passes, 31 is reported. Only the first such level is returned; an empty Fault means
// none was found.
EconomySheet::Fault EconomySheet::FirstUnreachableTarget(const OrderCatalogueData& catalogue,
                                                         const DishValues& values) const {
  for (int table = 0; table < static_cast<int>(levels_.size()); ++table) {
    // A world without prices is passed over, as there is nothing to compare its targets with.
    if (!values.knows(table)) continue;
    const std::vector<LevelParameters>& levels = levels_[static_cast<std::size_t>(table)];
    for (std::size_t i = 0; i < levels.size(); ++i) {
      const LevelParameters& level = levels[i];
      long long most = 0;
      bool priced = true;
      for (const auto& order : level.customers) {
        for (const std::string& id : order) {
          const auto* components = catalogue.components_of(table, id);
          const std::optional<int> value = components ? values.most_for(table, *components) : std::nullopt;
          // One dish without a value makes the sum too low to judge by, so the whole level is then
          // skipped below and not reported as unreachable.
          if (!value) priced = false;
          most += value.value_or(0);
        }
      }
      if (!priced || most >= level.coins) continue;
      // The index i starts at 0, so 1 is added to name the level as the file does.
      const std::string at = "world " + std::to_string(table + 1) + ", level " + std::to_string(i + 1) + ", \"Coins\"";
      return {at, "the target " + std::to_string(level.coins) + " cannot be reached: its " +
                      std::to_string(level.customers.size()) + " customers pay at most " + std::to_string(most) +
                      " with every upgrade bought and every tip"};
    }
  }
  return {};
}

}  // namespace game
