#pragma once
// The dishes of the kitchens, read from OrderCatalogue.json: per registered world the order ids in
// matching order with their component lists (bottom layer first), and how each component's
// picture is chosen from the upgrade values. Pure data; validated completely when parsed.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "economy/known_pictures.h"
#include "economy/load_result.h"

namespace game {

// Reads the saved value of an upgrade key ("kabab_update", ...).
using UpgradeValueReader = std::function<int(std::string_view key)>;

struct OrderDefinition {
  std::string id;
  std::vector<std::string> components;
};

struct ComponentPictures {
  enum class Rule {
    kSingle,      // one picture, no upgrade ("none")
    kFirstEntry,  // a list whose entry 0 is always used ("always 0")
    kByKey,       // entry [value of index_key]
    kByTwoKeys,   // set [value of set_key], entry [value of index_key]
  };
  Rule rule = Rule::kSingle;
  std::string picture;     // name of the picture list
  std::string index_key;   // kByKey, kByTwoKeys
  std::string set_key;     // kByTwoKeys
  std::vector<std::vector<std::string>> picture_sets;  // one set unless kByTwoKeys
  bool is_plate = false;
};

class OrderCatalogueData {
 public:
  // With `pictures`, every picture name must be one the art knows.
  static LoadResult<OrderCatalogueData> Parse(std::string_view json_text, const KnownPictures* pictures = nullptr);
  static LoadResult<OrderCatalogueData> ParseFile(const std::filesystem::path& path,
                                                  const KnownPictures* pictures = nullptr);

  // The order ids world `table` must define, in matching order (its facts name them).
  static std::vector<std::string> ExpectedIds(int table);

  // The worlds read: one per registered world.
  int world_count() const { return static_cast<int>(worlds_.size()); }
  // Orders of world `table` in matching order; empty for another index.
  const std::vector<OrderDefinition>& orders(int table) const;
  bool has_order(int table, std::string_view id) const { return components_of(table, id) != nullptr; }
  // The component list of `id` in world `table`; null for an id outside that world.
  const std::vector<std::string>* components_of(int table, std::string_view id) const;
  const ComponentPictures* component(int table, std::string_view component_id) const;
  // The picture of a component at the current upgrade values; null when the component is not
  // in that world's table or a value falls outside its list.
  const std::string* picture_of(int table, std::string_view component_id, const UpgradeValueReader& read) const;
  // The first order id in matching order whose list equals `items` by CompareLists; empty when none.
  std::string_view product_id(int table, const std::vector<std::string>& items) const;

  // Same length and every element of each list occurs in the other. Repeats are not counted,
  // so {plate, kebab, kebab} equals {plate, kebab, plate}.
  template <class T>
  static bool CompareLists(const std::vector<T>& list1, const std::vector<T>& list2) {
    if (list1.size() != list2.size()) return false;
    const auto all_in = [](const std::vector<T>& from, const std::vector<T>& in) {
      return std::all_of(from.begin(), from.end(),
                         [&](const T& x) { return std::find(in.begin(), in.end(), x) != in.end(); });
    };
    return all_in(list1, list2) && all_in(list2, list1);
  }

 private:
  struct World {
    std::vector<OrderDefinition> orders;
    std::map<std::string, ComponentPictures, std::less<>> components;
  };

  std::vector<World> worlds_;

  friend class OrderCatalogueParser;
};

}  // namespace game
