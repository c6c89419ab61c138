// Each invariant catches a fault planted in a small, otherwise sound scene, and leaves the
// sound scene and the game's own rule-following changes alone.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "customers/customer.h"
#include "customers/customer_manager.h"
#include "customers/customer_positions.h"
#include "economy/game_products.h"
#include "kitchen/bin.h"
#include "kitchen/burner.h"
#include "kitchen/cooking_item.h"
#include "kitchen/plate.h"
#include "kitchen/stove.h"
#include "level/level_complete.h"
#include "level/restaurant_manager.h"
#include "level/target.h"
#include "platform/box_area.h"
#include "scenes/scene_list.h"
#include "sim/driver.h"
#include "sim/invariants.h"
#include "sim/invariants_coins.h"
#include "sim/invariants_support.h"
#include "sim/monkey_hands.h"
#include "state/game_manager_old.h"
#include "state/preferences.h"
#include "upgrades/upgrade.h"

namespace game::sim {
namespace {

using engine::GameObject;

// A kitchen corner in a sound state: a stove with a kebab on it and a free one, a free
// burner, a plate holding a kebab, a seated customer, a bin, the level's earnings and result.
struct Corner {
  Stove* busy_stove = nullptr;
  Stove* free_stove = nullptr;
  CookingItem* kebab_on_stove = nullptr;
  Burner* burner = nullptr;
  Plate* plate = nullptr;
  CookingItem* kebab_on_plate = nullptr;
  Customer* customer = nullptr;
  CustomerPositions* seat = nullptr;
  CustomerPositions* free_seat = nullptr;
  CustomerManager* customers = nullptr;
  Bin* bin = nullptr;
  Target* target = nullptr;
  RestaurantManager* restaurant = nullptr;
  LevelComplete* dialogs = nullptr;
  Upgrade* card = nullptr;
  Upgrade* dear_card = nullptr;
};

// Builds one part under parent, or at the top of the scene when parent is null. The position is a
// world position: the kebab on stove_a gets the same {-6, -3, 0} as its stove, not an offset from
// it. The box area goes on first, so it is already there when T is added.
template <class T>
T& add(engine::Scene& scene, const std::string& name, engine::Vec3 at = {0, 0, 0}, GameObject* parent = nullptr) {
  GameObject& object = scene.CreateObject(name, parent);
  object.transform().setPosition(at);
  object.AddComponent<engine::BoxArea>();
  return object.AddComponent<T>();
}

class TestCard : public Upgrade {
 public:
  ENGINE_COMPONENT(TestCard)
};

// Runs as the builder of the scene "Corner" when SetUp loads it. Each group of lines must leave
// both sides of a relation in agreement, because ThePlantedFault checks the untouched corner first
// and gives up if it already breaks a rule.
void build_corner(engine::Scene& scene, Corner& c) {
  c.busy_stove = &add<Stove>(scene, "stove_a", {-6, -3, 0});
  c.free_stove = &add<Stove>(scene, "stove_b", {-4, -3, 0});
  c.kebab_on_stove = &add<CookingItem>(scene, "kebab", {-6, -3, 0}, &c.busy_stove->gameObject());
  // The stove's flag, its link to the kebab and the kebab's link back are set together. The faults
  // break one side at a time: clearing is_busy leaves an item on a free stove, and a second item
  // with the same StoveType makes two on one.
  c.busy_stove->is_busy = true;
  c.busy_stove->ItemOnStove = &c.kebab_on_stove->gameObject();
  c.kebab_on_stove->StoveType = c.busy_stove;
  // is_free keeps its default, which has to be true: an empty burner that says it is taken breaks
  // kBurner.
  c.burner = &add<Burner>(scene, "burner", {-2, -3, 0});

  c.plate = &add<Plate>(scene, "plate", {1, -3, 0});
  GameObject& anchor = scene.CreateObject("plate_anchor", &c.plate->gameObject());
  c.plate->pos_obj = &anchor;
  c.kebab_on_plate = &add<CookingItem>(scene, "kebab", {1, -3, 0}, &anchor);
  c.kebab_on_plate->price = 5;
  c.kebab_on_plate->xp = 2;
  // List, price, xp and ID describe the same single kebab: the sums are its 5 and its 2, and T1_A1
  // is the ID for a plate with only a kebab on it. Change one and the others must follow, or
  // kPlate fails on the untouched corner.
  c.plate->items_list = {"plate", "kebab"};
  c.plate->price = 5;
  c.plate->xp = 2;
  c.plate->ID = "T1_A1";

  c.customers = &scene.CreateObject("customer_manager").AddComponent<CustomerManager>();
  c.seat = &scene.CreateObject("seat_0").AddComponent<CustomerPositions>();
  c.free_seat = &scene.CreateObject("seat_1").AddComponent<CustomerPositions>();
  c.customer = &add<Customer>(scene, "customer", {-4.5f, 2, 0});
  // Four things make one seated customer: the seat is taken, the customer is sent, it names that
  // seat, and the manager lists it. Clearing either flag alone is enough to break kOnTable.
  c.seat->is_free = false;
  c.customer->is_sent = true;
  c.customer->occupied_position = c.seat;
  c.customers->customer_on_table.push_back(c.customer);

  c.bin = &add<Bin>(scene, "bin", {6, -3, 0});
  c.target = &scene.CreateObject("target").AddComponent<Target>();
  // The numbers leave room for the faults. 10 earned against a target of 8 makes a declared result
  // a win that banks 10; lowering it to 5 makes a failure that still covers the tip of 3; lowering
  // it to 2 puts the tip above the earnings.
  c.target->earned_coins = 10;
  c.target->tip = 3;
  c.target->target_coins = 8;
  c.restaurant = &scene.CreateObject("restaurant_manager").AddComponent<RestaurantManager>();
  c.restaurant->enabled = false;
  c.dialogs = &scene.CreateObject("level_complete").AddComponent<LevelComplete>();
  GameObject& complete = scene.CreateObject("level_complete_dialogue");
  complete.transform().setLocalScale({0, 0, 1});
  c.dialogs->level_complete_dialogue = &complete;
  c.card = &scene.CreateObject("card").AddComponent<TestCard>();
  // Buying this card once leaves 6 coins and 8 gems. Charging its coins twice still leaves 2, so
  // that fault is caught for the wrong amount and not for a balance below 0.
  c.card->coinPrice = 4;  // the store starts with 10 coins and 10 gems
  c.card->gemPrice = 2;
  c.dear_card = &scene.CreateObject("dear_card").AddComponent<TestCard>();
  c.dear_card->coinPrice = 30;
  scene.CreateObject("products").AddComponent<GameProducts>().Start();
}

using Step = std::function<void(Corner&, engine::Scene&)>;

struct PlantedFault {
  const char* name;
  std::vector<Step> steps;  // the invariants are checked after each
  const char* caught_by;    // empty: every step is the game's own and must pass
};

// gtest finds this by its name and parameter types; without it a failing case would print the raw
// bytes of the struct.
void PrintTo(const PlantedFault& fault, std::ostream* out) { *out << fault.name; }

class InvariantsCatch : public testing::TestWithParam<PlantedFault> {
 protected:
  void SetUp() override {
    GameManager_old::Instance().current_table = 0;
    driver.runtime().registry().add("Corner", [this](engine::Scene& scene) { build_corner(scene, corner); });
    driver.runtime().load_now("Corner");  // built and awake; no frame runs, so nothing moves
    // The ledger remembers balances from check to check, so each case needs its own.
    // invariants_for does not include it, which is why it is added separately.
    ledger = std::make_shared<CoinLedger>();
    checks = invariants_for(driver.scene());
    checks.add_all({coin_ledger_invariant(ledger)});
  }
  // The static pointer would otherwise still name the products object after the driver has taken
  // the scene down with it.
  void TearDown() override { GameProducts::instance = nullptr; }

  std::optional<InvariantFailure> check(std::uint64_t frame) { return checks.check({driver.scene(), frame, nullptr}); }

  Driver driver;
  Corner corner;
  std::shared_ptr<CoinLedger> ledger;
  InvariantSet checks;
};

// Frame 1 must pass, which also gives the rules that compare with an earlier check something to
// compare with. Then each step is applied and checked as frame 2, 3 and so on, stopping at the
// first failure. BinTouchedWithNothingOverIt, for example, passes at frame 2 and is caught at
// frame 3, after the empty second step.
TEST_P(InvariantsCatch, ThePlantedFault) {
  const auto sound = check(1);
  ASSERT_FALSE(sound) << "the sound corner already fails " << sound->invariant << ": " << sound->detail;
  std::optional<InvariantFailure> failure;
  std::uint64_t frame = 1;
  for (const Step& step : GetParam().steps) {
    step(corner, driver.scene());
    failure = check(++frame);
    if (failure) break;
  }
  const std::string expected = GetParam().caught_by;
  if (expected.empty()) {
    EXPECT_FALSE(failure) << failure->invariant << ": " << failure->detail;
  } else {
    ASSERT_TRUE(failure) << "nothing caught it";
    EXPECT_EQ(failure->invariant, expected) << failure->detail;
    EXPECT_EQ(failure->frame, frame);
  }
}

// These are compared in full with the name the invariant reports, so rewording an invariant means
// changing its text here as well.
const char* const kStove = "a stove is busy exactly when an item lies on it";
const char* const kBurner = "a burner is free exactly when it holds nothing";
const char* const kPlate = "a plate's price, xp and ID match what lies on it";
const char* const kTouched = "no touched flag outlives its contact";
const char* const kEarnings = "level earnings never below 0";
const char* const kOnTable = "every customer on the table is sent and seated";
const char* const kSeat = "a taken seat has a customer or a coin pile";
const char* const kResult = "the result is decided once";
const char* const kDialog = "the result dialog is shown once";
const char* const kCount = kObjectCountBounded;
const char* const kCoins = kCoinLedgerHolds;

// A step without a change still brings another check, which is what the touched rule needs: it
// lets a flag stand for one check after the contact and objects at the next.
void nothing(Corner&, engine::Scene&) {}

// Links the item to the burner but leaves the burner's is_free alone, so this step by itself
// already breaks kBurner.
void put_on_burner(Corner& c, engine::Scene& scene) {
  auto& item = add<CookingItem>(scene, "kept_kebab", c.burner->gameObject().transform().position(),
                                &c.burner->gameObject());
  item.BurnerType = c.burner;
}

void show(GameObject* dialog, bool shown) { dialog->transform().setLocalScale(shown ? engine::Vec3{1, 1, 1} : engine::Vec3{0, 0, 1}); }

INSTANTIATE_TEST_SUITE_P(
    EachInvariant, InvariantsCatch,
    testing::Values(
        PlantedFault{"StoveBusyWithNothingOnIt", {[](Corner& c, auto&) { c.free_stove->is_busy = true; }}, kStove},
        PlantedFault{"StoveFreeWithAnItemOnIt", {[](Corner& c, auto&) { c.busy_stove->is_busy = false; }}, kStove},
        PlantedFault{"TwoItemsOnOneStove",
                     {[](Corner& c, engine::Scene& s) {
                       // The second kebab claims the stove through StoveType alone: it has no
                       // parent, and ItemOnStove still names the first.
                       add<CookingItem>(s, "second_kebab", {-6, -3, 0}).StoveType = c.busy_stove;
                     }},
                     kStove},
        PlantedFault{"BurnerTakenWithNothingOnIt", {[](Corner& c, auto&) { c.burner->is_free = false; }}, kBurner},
        PlantedFault{"BurnerFreeWithAnItemOnIt", {put_on_burner}, kBurner},
        PlantedFault{"BurnerTakenByItsItem", {put_on_burner, [](Corner& c, auto&) { c.burner->is_free = false; }}, kBurner},
        PlantedFault{"PlatePriceNotTheSumOfItsItems", {[](Corner& c, auto&) { c.plate->price = 7; }}, kPlate},
        PlantedFault{"PlateXpNotTheSumOfItsItems", {[](Corner& c, auto&) { c.plate->xp = 0; }}, kPlate},
        PlantedFault{"PlateIdNotWhatItsItemsMake", {[](Corner& c, auto&) { c.plate->items_list.push_back("salad1"); }},
                     kPlate},
        PlantedFault{"BinTouchedWithNothingOverIt",
                     {[](Corner& c, auto&) { c.bin->is_trigger = true; }, nothing}, kTouched},
        PlantedFault{"BinTouchedOneFrameAfterTheContactEnded", {[](Corner& c, auto&) { c.bin->is_trigger = true; }}, ""},
        PlantedFault{"BinTouchedWhileAnItemLiesOverIt",
                     {[](Corner& c, auto&) {
                        // The kebab is moved over the bin so the flag has a cause, and three
                        // checks in a row must accept it. Its StoveType is left as it was, so the
                        // stove rule still counts it on stove_a and stays quiet.
                        c.bin->is_trigger = true;
                        c.kebab_on_stove->gameObject().transform().setPosition(c.bin->gameObject().transform().position());
                      },
                      nothing, nothing},
                     ""},
        PlantedFault{"CustomerTouchedWithNothingOverIt",
                     {[](Corner& c, auto&) { c.customer->is_trigger = true; }, nothing}, kTouched},
        PlantedFault{"EarningsBelowZero", {[](Corner& c, auto&) { c.target->earned_coins = -1; }}, kEarnings},
        PlantedFault{"TipsAboveEarnings", {[](Corner& c, auto&) { c.target->earned_coins = 2; }}, kTipsWithinEarnings},
        PlantedFault{"CustomerOnTableNotSent", {[](Corner& c, auto&) { c.customer->is_sent = false; }}, kOnTable},
        PlantedFault{"CustomerOnTableOnAFreeSeat", {[](Corner& c, auto&) { c.seat->is_free = true; }}, kOnTable},
        PlantedFault{"SeatTakenByNobody", {[](Corner& c, auto&) { c.free_seat->is_free = false; }}, kSeat},
        PlantedFault{"ResultUndecided",
                     {[](Corner& c, auto&) {
                        // 5 is below the target of 8 but not below the tip of 3, so this step
                        // passes the ledger and the tips rule. What gets caught is the next step,
                        // which takes the decision back.
                        c.target->earned_coins = 5;  // a failed level: nothing to bank
                        c.restaurant->result_declared = true;
                      },
                      [](Corner& c, auto&) { c.restaurant->result_declared = false; }},
                     kResult},
        PlantedFault{"ResultDialogOpenedTwice",
                     {[](Corner& c, auto&) { show(c.dialogs->level_complete_dialogue.get(), true); },
                      [](Corner& c, auto&) { show(c.dialogs->level_complete_dialogue.get(), false); },
                      [](Corner& c, auto&) { show(c.dialogs->level_complete_dialogue.get(), true); }},
                     kDialog},
        PlantedFault{"CopiesPileUp",
                     {[](Corner&, engine::Scene& s) {
                       // Worked out before the loop because every copy raises object_count, and a
                       // bound read inside it would never be reached. A scene of 20 objects gets
                       // 340 more.
                       const std::size_t n = s.object_count() * 2 + 300;
                       for (std::size_t i = 0; i < n; ++i) s.CreateObject("copy");
                     }},
                     kCount},
        PlantedFault{"CoinsFromNowhere", {[](Corner&, auto&) { Preferences::total_coins += 50; }}, kCoins},
        PlantedFault{"GemsLost", {[](Corner&, auto&) { Preferences::total_gems -= 1; }}, kCoins},
        PlantedFault{"AWinBanksTheWrongAmount",
                     {[](Corner& c, auto&) {
                       // Result and payment change in the same step, so one check sees both. The
                       // win should bank 10, and 11 arrive.
                       c.restaurant->result_declared = true;
                       Preferences::total_coins += c.target->earned_coins + 1;
                     }},
                     kCoins},
        PlantedFault{"AWinBanksItsEarnings",
                     {[](Corner& c, auto&) {
                       c.restaurant->result_declared = true;
                       Preferences::total_coins += c.target->earned_coins;
                     }},
                     ""},
        PlantedFault{"AFailureBanksNothing",
                     {[](Corner& c, auto&) {
                       c.target->earned_coins = 5;
                       c.restaurant->result_declared = true;
                       Preferences::total_coins += 5;
                     }},
                     kCoins},
        PlantedFault{"AnUpgradeChargedTwice",
                     {[](Corner& c, auto&) {
                       Preferences::total_coins -= 2 * c.card->coinPrice;
                       Preferences::UpgradesTotalCounter += 1;
                     }},
                     kCoins},
        PlantedFault{"AnUpgradeBought",
                     {[](Corner& c, auto&) {
                       // Both prices and the counter move together within one check: 10 coins
                       // become 6 and 10 gems become 8. A gem that leaves without the counter
                       // rising is refused, as GemsLost shows.
                       Preferences::total_coins -= c.card->coinPrice;
                       Preferences::total_gems -= c.card->gemPrice;
                       Preferences::UpgradesTotalCounter += 1;
                     }},
                     ""},
        PlantedFault{"APurchaseTakesTheBalanceBelowZero",
                     {[](Corner& c, auto&) {
                       // Charge and counter fit dear_card exactly; only the balance of 10 - 30 =
                       // -20 gives the fault away.
                       Preferences::total_coins -= c.dear_card->coinPrice;
                       Preferences::UpgradesTotalCounter += 1;
                     }},
                     kCoins}),
    [](const testing::TestParamInfo<PlantedFault>& fault) { return std::string(fault.param.name); });


// The same checks find the real parts of a running level.
struct RealFault {
  const char* name;
  std::function<bool(engine::Scene&)> plant;  // false: the level has no such part
  const char* caught_by;
};

void PrintTo(const RealFault& fault, std::ostream* out) { *out << fault.name; }

class InvariantsInALevel : public testing::TestWithParam<RealFault> {};

// Returns the first match in the scene's own order, or null when there is none, which the callers
// turn into false. T has to be written out at the call, because it cannot be deduced from a
// lambda.
template <class T>
T* first_where(engine::Scene& scene, const std::function<bool(T&)>& pred) {
  for (T* t : scene.FindObjectsOfType<T>(true))
    if (pred(*t)) return t;
  return nullptr;
}

TEST_P(InvariantsInALevel, CatchAFaultPlantedInTheRealKitchen) {
  Driver driver;
  Preferences::Level_Locking = 12;
  ASSERT_TRUE(start_level(driver.runtime(), 1, 12));
  driver.step(300);  // the target dialog has gone and the first customers are on their way
  InvariantSet checks = invariants_for(driver.scene());
  const auto sound = checks.check({driver.scene(), 1, nullptr});
  ASSERT_FALSE(sound) << sound->invariant << ": " << sound->detail;
  ASSERT_TRUE(GetParam().plant(driver.scene())) << "the level has no part to plant this fault in";
  auto failure = checks.check({driver.scene(), 2, nullptr});
  // No frame of the game runs between planting and checking, so the game cannot repair the fault.
  // The second check is for the touched flag, which is tolerated once; the other faults may be
  // caught at the first.
  if (!failure) failure = checks.check({driver.scene(), 3, nullptr});
  ASSERT_TRUE(failure) << "nothing caught it";
  EXPECT_EQ(failure->invariant, GetParam().caught_by) << failure->detail;
}

INSTANTIATE_TEST_SUITE_P(
    EachPart, InvariantsInALevel,
    testing::Values(
        RealFault{"FreeStoveMarkedBusy",
                  [](engine::Scene& s) {
                    Stove* stove = first_where<Stove>(s, [](Stove& st) { return !st.is_busy; });
                    if (stove) stove->is_busy = true;
                    return stove != nullptr;
                  },
                  kStove},
        RealFault{"BurnerMarkedTaken",
                  [](engine::Scene& s) {
                    Burner* burner = first_where<Burner>(s, [](Burner& b) { return b.is_free; });
                    if (burner) burner->is_free = false;
                    return burner != nullptr;
                  },
                  kBurner},
        RealFault{"PlatePricedWrong",
                  [](engine::Scene& s) {
                    // Whatever lies on the plate, its price agreed with the sum a check ago, so 3
                    // more is wrong for any plate.
                    Plate* plate = first_where<Plate>(s, [](Plate&) { return true; });
                    if (plate) plate->price += 3;
                    return plate != nullptr;
                  },
                  kPlate},
        RealFault{"SeatTakenByNobody",
                  [](engine::Scene& s) {
                    CustomerPositions* seat = nullptr;
                    for (CustomerPositions* p : s.FindObjectsOfType<CustomerPositions>(true))
                      if (p->is_free) seat = p;  // the last free seat is never picked while others are free
                    if (seat) seat->is_free = false;
                    return seat != nullptr;
                  },
                  kSeat},
        RealFault{"BinTouchedWithNothingOverIt",
                  [](engine::Scene& s) {
                    Bin* bin = first_where<Bin>(s, [](Bin&) { return true; });
                    if (bin) bin->is_trigger = true;
                    return bin != nullptr;
                  },
                  kTouched}),
    [](const testing::TestParamInfo<RealFault>& fault) { return std::string(fault.param.name); });

// A level won for real: the ledger expects exactly the banked earnings, and the completion
// dialog is seen opening, once.
TEST(InvariantsOverALevelEnd, AWinIsBankedAsTheLedgerExpectsAndItsDialogOpensOnce) {
  Driver driver;
  Preferences::Level_Locking = 12;
  ASSERT_TRUE(start_level(driver.runtime(), 1, 12));
  driver.step(300);
  auto ledger = std::make_shared<CoinLedger>();
  InvariantSet checks = invariants_for(driver.scene());
  checks.add_all({coin_ledger_invariant(ledger)});
  std::uint64_t frame = 0;
  auto run = [&](int frames) -> std::optional<InvariantFailure> {
    for (int i = 0; i < frames; ++i) {
      driver.step(1);
      if (auto failure = checks.check({driver.scene(), ++frame, nullptr})) return failure;
    }
    return std::nullopt;
  };
  // One checked frame first, so that the ledger knows the balance before any earnings are added.
  ASSERT_FALSE(run(1));
  Target* target = driver.find_object<Target>();
  RestaurantManager* restaurant = driver.find_object<RestaurantManager>();
  LevelComplete* dialogs = driver.find_object<LevelComplete>();
  ASSERT_TRUE(target && restaurant && dialogs);
  // 25 above the target, on top of what is already earned, makes the level a win, and with a tip
  // of 0 the tips rule is not involved.
  target->AddCoins(target->target_coins + 25, 0);
  ASSERT_FALSE(run(1));
  const int bank = Preferences::total_coins;
  ASSERT_FALSE(is_shown(dialogs->level_complete_dialogue.get()));
  restaurant->TimesUp();
  // 180 frames are three seconds of play at 60 frames a second, in which the result is banked and
  // the dialog opens. A second opening in that time would fail as kDialog.
  const auto failure = run(180);
  EXPECT_FALSE(failure) << failure->invariant << ": " << failure->detail;
  EXPECT_EQ(Preferences::total_coins, bank + target->earned_coins);
  EXPECT_TRUE(is_shown(dialogs->level_complete_dialogue.get()));
}


// Every trade of the shop is one the ledger explains: gems for coins, coins for gems, an
// upgrade bundle and the daily special at the prices they showed; a coin more taken is not.
TEST(InvariantsOverTheShop, EveryTradeOfTheShopIsExplainedByTheLedger) {
  for (const bool plant_a_fault : {false, true}) {
    SCOPED_TRACE(plant_a_fault ? "a bundle that takes a coin too many" : "the shop as it is");
    Driver driver;
    Preferences::Level_Locking = 5;
    Preferences::total_coins = 6000;
    Preferences::total_gems = 30;
    driver.load_scene("UpgradeScene");
    auto ledger = std::make_shared<CoinLedger>();
    InvariantSet checks = invariants_for(driver.scene());
    checks.add_all({coin_ledger_invariant(ledger)});
    std::uint64_t frame = 0;
    std::optional<InvariantFailure> failure;
    // Gets the object just released, or null, as the frames pass. Returning false stops the hands,
    // which keeps failure at the first one found instead of letting a later frame overwrite it.
    MonkeyHands hands(driver, [&](const GameObject* released) {
      // The extra coin goes in the same call as the purchase and before the check, so the ledger
      // sees one charge that is a coin above the price shown.
      if (plant_a_fault && released && released->name == "kitchen_bundle_buy") Preferences::total_coins -= 1;
      failure = checks.check({driver.scene(), ++frame, released});
      return !failure;
    });
    // Looks the button up by name at the time of the press, then lets 30 frames, half a second,
    // pass. False means that the press or a check during it failed.
    auto press = [&](const char* name) {
      MonkeyAction action;
      action.kind = MonkeyAction::Kind::Press;
      action.what = engine::Ref<GameObject>(driver.find(name));
      return hands.perform(action) && hands.frames(30);
    };
    bool all_explained = true;
    for (const char* name : {"coins_btn", "gems_button", "gem_pack_2_buy", "coins_btn", "bundle_button",
                             "kitchen_bundle_buy", "special_button", "daily_special_buy", "coin_pack_1_buy"})
      if (!press(name)) {
        all_explained = false;
        break;
      }
    if (plant_a_fault) {
      ASSERT_TRUE(failure);
      EXPECT_EQ(failure->invariant, kCoinLedgerHolds);
      continue;
    }
    EXPECT_TRUE(all_explained) << (failure ? failure->detail : "");
    // Presses that bought nothing would pass every check, so these three show that the trades took
    // place.
    EXPECT_EQ(Preferences::kababStoveUpdate, 1);  // from the bundle
    EXPECT_GT(Preferences::UpgradesTotalCounter, 5);  // and the special
    EXPECT_LT(Preferences::total_coins, 6000);
  }
}

}  // namespace
}  // namespace game::sim
