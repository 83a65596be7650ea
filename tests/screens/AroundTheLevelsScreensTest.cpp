// The screens a player meets between the levels, drawn off-screen from the real install package
// and checked by regions: the harvest dialog and the products list, the speed-up panel of a long
// construction with its video offer, the card back panel, a purchase box of five items, the piggy
// bank, a timed sale and the update letter.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "engine/device/DeviceBridge.h"
#include "engine/time/Time.h"
#include "game/base/EItem.h"
#include "game/base/MArchiveModule.h"
#include "game/base/tables/ProductSheetData.h"
#include "game/home/MBuildingModule.h"
#include "game/home/MCropModule.h"
#include "game/home/MTaskModule.h"
#include "game/home/panels/DoredozView.h"
#include "game/home/panels/MDoredozPanel.h"
#include "game/home/panels/MProductUnlockedPanel.h"
#include "game/home/panels/MProductsListPanel.h"
#include "game/home/panels/MSpeedUpItem.h"
#include "game/home/panels/MSpeedUpPanel.h"
#include "game/home/panels/ProductItem.h"
#include "game/home/panels/ProductViews.h"
#include "game/home/panels/SpeedUpView.h"
#include "game/monetisation/AndroidPaySDk.h"
#include "game/monetisation/MPiggyModule.h"
#include "game/monetisation/MSaleModule.h"
#include "game/monetisation/panels/MPiggyBankPanel.h"
#include "game/monetisation/panels/MSalePageItem.h"
#include "game/monetisation/panels/MSalePanel.h"
#include "game/monetisation/panels/PiggyBankPanelView.h"
#include "game/monetisation/panels/SalePageItemView.h"
#include "game/monetisation/tables/SaleSheetData.h"
#include "game/play/panels/MPokerBackStylePanel.h"
#include "game/play/panels/PokerBackStyleView.h"
#include "game/shell/DisplayItem.h"
#include "game/shell/panels/MMessagePanel.h"
#include "game/shell/panels/MNormalPopupPanel.h"
#include "game/shell/panels/MessagePanelView.h"
#include "game/shell/panels/NormalPopupView.h"
#include "tests/screens/ScreensFixture.h"

namespace Lurix {
namespace {

// A device whose rewarded video is loaded.
class VideoReadyDevice : public engine::DeviceSide {
  public:
    // Both branches return an optional that holds a value: true for hasVideo, whatever the class
    // asked, and a default Json for the rest. An empty optional is never returned.
    std::optional<engine::Json> CallStatic(const std::string&, const std::string& method,
                                           const engine::Json&) override {
        return method == "hasVideo" ? std::optional<engine::Json>(engine::Json(true)) : engine::Json();
    }
    std::optional<engine::Json> CallActivity(const std::string&, const engine::Json&) override {
        return engine::Json();
    }
};

// Adds to the shared screen fixture the steps these tests repeat: open a panel and draw it, find a
// widget's box, and compare boxes. A test draws first and measures afterwards, so that its boxes
// and colour counts belong to the same picture.
class AroundTheLevelsScreensTest : public GameScreensTest {
  protected:
    // The device side and the clock are set through static calls and would outlive the test. They
    // are reset here, not at the end of each test, because TearDown also runs after an ASSERT has
    // cut a test short.
    void TearDown() override {
        engine::DeviceBridge::Reset();
        engine::Clock::Reset();
        GameScreensTest::TearDown();
    }
    // Opens the panel, waits for it, runs 90 more frames and draws it under the given picture
    // name. It returns a value, and gtest's ASSERT macros work only in void functions, so a panel
    // that doesn't open is recorded by EXPECT and the function goes on to draw.
    template <class T>
    std::shared_ptr<T> OpenAndDraw(const std::string& picture, VArgs args = {}) {
        ui()->OpenPanel<T>(false, nullptr, std::move(args));
        const auto panel = ui()->GetPanel<T>();
        EXPECT_TRUE(RunUntilReal([&] { return panel && panel->isOpened(); }, 20)) << picture;
        RunFrames(90);
        Draw(picture);
        return panel;
    }
    // Takes a widget's handle and passes its scene object to the fixture's own BoxOf. A template
    // of the same name hides the inherited one, so the using line below is needed for calls that
    // hand over a scene object directly.
    template <class W>
    Box BoxOf(const engine::Handle<W>& widget) const {
        EXPECT_TRUE(widget);
        // An empty handle has already been recorded as a failure; the default Box lets the test
        // run on to its other checks instead of dereferencing null.
        return widget ? GameScreensTest::BoxOf(widget->sceneObject()) : Box{};
    }
    using GameScreensTest::BoxOf;
    // Shared edges count as inside, so a box is inside itself.
    static bool Inside(const Box& inner, const Box& outer) {
        return inner.x0 >= outer.x0 && inner.y0 >= outer.y0 && inner.x1 <= outer.x1 && inner.y1 <= outer.y1;
    }
    // A gap on one axis is enough, and touching edges count as apart: a box ending at x 100 and
    // one starting at x 100 don't overlap.
    static bool Apart(const Box& a, const Box& b) {
        return a.x1 <= b.x0 || b.x1 <= a.x0 || a.y1 <= b.y0 || b.y1 <= a.y0;
    }
    // A picture that is drawn: neither left white nor flat.
    int Drawn(const Box& box) const {
        // Count samples every second pixel of every second row, so it returns a quarter of the
        // area at most. An 80 by 80 box has an area of 6400 and 1600 samples: a limit of area / 8
        // is 800, half of the samples, and area / 16 is 400, a quarter of them.
        return Count(box, [](const engine::Pixel& p) { return !White(p); });
    }
    // A close cross drawn where a press reaches it: its picture has colour, and it takes raycasts.
    void ExpectCloseButton(const engine::Handle<engine::Button>& close, const char* what) {
        // A fatal failure in here leaves this helper, not the test that called it, so the caller
        // still makes its remaining checks.
        ASSERT_TRUE(close) << what;
        const Box box = BoxOf(close);
        EXPECT_GT(box.area(), 400) << what;
        // A quarter of the samples is enough, as a cross leaves part of its box empty.
        EXPECT_GT(Drawn(box), box.area() / 16) << what << ": the cross";
        EXPECT_TRUE(close->interactable()) << what;
    }
};

TEST_F(AroundTheLevelsScreensTest, TheHarvestDialogAndTheProductsList) {
    // LaunchToHome reports by fatal failures, which would end only that call. The wrapper ends the
    // test too, before it touches panels of a game that didn't start.
    ASSERT_NO_FATAL_FAILURE(LaunchToHome(5));
    const auto harvest = OpenAndDraw<MDoredozPanel>("harvest_dialog");
    DoredozView* v = harvest->view();
    ASSERT_NE(v, nullptr);
    ExpectCloseButton(v->close_button, "harvest");
    // Letters may be light or dark here, so either colour counts as ink.
    EXPECT_GT(Count(BoxOf(v->title_text), [](const engine::Pixel& p) { return White(p) || DarkInk(p); }), 30);
    // The income and the count-down or the collect button, in their own boxes.
    EXPECT_GT(Count(BoxOf(v->income_text), [](const engine::Pixel& p) { return !White(p); }), 20);
    const Box basket = BoxOf(v->basket_button);
    EXPECT_GT(Drawn(basket), basket.area() / 8) << "the basket's picture";
    EXPECT_TRUE(Inside(BoxOf(v->collect_rect), BoxOf(v->frame_rect)));

    ui()->ClosePanel<MDoredozPanel>();
    ASSERT_TRUE(RunUntilClosed(MDoredozPanel::StaticType()));

    // Three crops unlocked, each announced by its pop-up.
    for (const int32_t crop : {30001, 30002, 30003}) V::Module<MCropModule>()->UnchainCrop(crop);
    const auto unlocked = ui()->GetPanel<MProductUnlockedPanel>();
    // Pop-ups are taken one after another until none opens within the wait. Six rounds leave room
    // for more than the three crops and still end the loop if a pop-up keeps coming back. They
    // have to be gone before the list is drawn, or they could stand over it.
    for (int shown = 0; shown < 6 && RunUntilReal([&] { return unlocked->isOpened(); }, 2); ++shown) {
        unlocked->OnClickOkButton();
        ASSERT_TRUE(RunUntilClosed(MProductUnlockedPanel::StaticType()));
    }
    const auto products = OpenAndDraw<MProductsListPanel>("products_list");
    ProductsListView* list = products->view();
    ASSERT_NE(list, nullptr);
    ExpectCloseButton(list->close_button, "products list");
    EXPECT_GT(Count(BoxOf(list->title_text), DarkInk), 30);
    // Every crop's row inside the list, its icon a picture and not a white square, its coins in ink.
    ASSERT_EQ(products->items().size(), 3u);
    const Box frame = BoxOf(list->frame_rect);
    for (size_t i = 0; i < products->items().size(); ++i) {
        auto* row = products->items()[i]->GetView<ProductItemView>();
        ASSERT_NE(row, nullptr);
        const Box icon = BoxOf(row->icon_image);
        EXPECT_TRUE(Inside(icon, frame)) << "row " << i;
        // Two limits work together: fewer than half of the samples may be white, and the next
        // check wants more than half of them not white.
        EXPECT_LT(Count(icon, White), icon.area() / 8) << "row " << i << ": a white square";
        EXPECT_GT(Drawn(icon), icon.area() / 8) << "row " << i;
        EXPECT_GT(Count(BoxOf(row->coin_text), DarkInk), 10) << "row " << i;
    }
}

TEST_F(AroundTheLevelsScreensTest, TheSpeedUpPanelOfALongConstructionOffersItsVideo) {
    // Pinned before the launch, so that the game starts on this date and the finish time set below
    // is reckoned from the same clock.
    engine::Clock::Pin(engine::DateTime(2026, 12, 1, 9));
    // Also set before the launch, so the game finds a loaded video whenever it first asks.
    engine::DeviceBridge::SetDeviceSide(std::make_shared<VideoReadyDevice>());
    ASSERT_NO_FATAL_FAILURE(LaunchToHome(5));
    const auto tasks = V::Module<MTaskModule>();
    const auto archive = V::ArchiveModule<MArchiveModule>();
    archive->ModifyItemNum(EItem::STAR, 100, false);
    // The two tasks end up in different states: 100101 is started and finished, while 100102 is
    // started and left as it is. A task the launch has already finished is skipped.
    for (const int32_t key : {100101, 100102}) {
        if (tasks->IsTaskFinish(key)) continue;
        tasks->StartTask(key);
        // Finished is accepted too, because a task may pass the doing state between two looks at
        // it, and waiting for that state alone would then time out.
        ASSERT_TRUE(RunUntilReal([&] { return tasks->IsTaskDoing(key) || tasks->IsTaskFinish(key); }, 10));
        if (key == 100101) {
            tasks->FinishTask(key);
            ASSERT_TRUE(RunUntilReal([&] { return tasks->IsTaskFinish(key); }, 10));
        }
    }
    // The construction runs three hours from now, as the later tasks' do.
    const auto record = V::Module<MBuildingModule>()->GetBuildingData(20001);
    // Written into the record before the panel opens, so the panel shows this time: 3 * 3600 is
    // 10800 seconds, or 180 minutes, the number looked for in the row's text further down.
    record->_waitClickFinishDTTick =
        engine::Clock::LocalNow().ticks() + 3 * 3600 * engine::DateTime::TicksPerSecond;
    // This panel is opened for a building's record through its own function, which can refuse, so
    // the steps of OpenAndDraw are repeated here by hand.
    ASSERT_TRUE(MSpeedUpPanel::OpenFor(record));
    const auto panel = ui()->GetPanel<MSpeedUpPanel>();
    ASSERT_TRUE(RunUntilReal([&] { return panel->isOpened(); }, 10));
    RunFrames(90);
    Draw("speed_up_panel");
    SpeedUpView* v = panel->view();
    ASSERT_NE(v, nullptr);
    ExpectCloseButton(v->close_button, "speed-up");
    // Checked in the hierarchy, so a hidden parent counts as well. Without the offer on screen,
    // the box of its button would say nothing.
    ASSERT_TRUE(v->incentive_video_rect->sceneObject()->activeInHierarchy()) << "the video offer";
    const Box video = BoxOf(v->incentive_video_button);
    const Box pay = BoxOf(v->confirm_button);
    EXPECT_TRUE(Apart(video, pay)) << "the two ways out side by side";
    for (const Box& button : {video, pay}) {
        // Either button may have any of the three colours; what matters is that one fills it, over
        // more than half of the samples.
        EXPECT_GT(Count(button, [](const engine::Pixel& p) { return Green(p) || Orange(p) || Blue(p); }),
                  button.area() / 8);
        EXPECT_GT(Count(button, White), 20) << "the button's label";
    }
    EXPECT_GT(Count(BoxOf(v->incentive_video_msg_text), DarkInk), 30);
    // The task's row: its time bar and the time left beside its text.
    MSpeedUpItem* item = panel->item();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->itemView()->others_rect->sceneObject()->activeInHierarchy());
    // The text begins with the minutes left, 180 for three hours. What follows them is left
    // unchecked, and a shorter text simply compares unequal, as substr from 0 doesn't throw.
    EXPECT_EQ(item->itemView()->time_text->text().substr(0, 3), "180");
    EXPECT_GT(Count(BoxOf(item->itemView()->time_text), [](const engine::Pixel& p) { return !White(p); }),
              20);
    const Box icon = BoxOf(item->itemView()->icon_texture);
    EXPECT_LT(Count(icon, White), icon.area() / 8) << "the task's picture";
}

TEST_F(AroundTheLevelsScreensTest, TheCardBackPanelShowsItsTitleBacksAndClose) {
    ASSERT_NO_FATAL_FAILURE(LaunchToHome(5));
    const auto backs = OpenAndDraw<MPokerBackStylePanel>("card_back_panel");
    auto* v = backs->GetView<PokerBackStyleView>();
    ASSERT_NE(v, nullptr);
    ExpectCloseButton(v->close_button, "card backs");
    EXPECT_GT(Count(BoxOf(v->title_text), [](const engine::Pixel& p) { return White(p) || DarkInk(p); }), 30);
    const Box frame = BoxOf(v->frame_bg_image);
    EXPECT_LT(Count(frame, White), frame.area() / 4) << "a white box";
    // The first back's picture inside the frame.
    engine::RectTransform* grid = v->viewport.get();
    ASSERT_NE(grid, nullptr);
    // GetChild(0) below needs at least one child, so an empty grid ends the test here.
    ASSERT_GT(grid->childCount(), 0);
    const Box first = BoxOf(grid->GetChild(0)->sceneObject());
    EXPECT_TRUE(Inside(first, frame));
    EXPECT_LT(Count(first, White), first.area() / 4);
}

TEST_F(AroundTheLevelsScreensTest, APurchaseBoxOfFiveItemsFitsItsFrame) {
    ASSERT_NO_FATAL_FAILURE(LaunchToHome(5));
    const auto pack = V::SheetData<ProductSheetData>()->GetRowData(10104);
    ASSERT_TRUE(pack);
    // The table row is granted directly, with no purchase before it. The test opens no panel
    // itself: the box it waits for next comes up as a result of this call.
    AndroidPaySDk::Grant(*pack);
    const auto box = ui()->GetPanel<MNormalPopupPanel>();
    ASSERT_TRUE(RunUntilReal([&] { return box->isOpened(); }, 10));
    RunFrames(90);
    Draw("purchase_box_five_items");
    auto* v = box->GetView<NormalPopupView>();
    ASSERT_NE(v, nullptr);
    // Fatal, because the loop would pass over an empty list without checking a thing.
    ASSERT_EQ(box->itemList().size(), 5u);
    const Box frame = BoxOf(v->frame_rect);
    for (size_t i = 0; i < box->itemList().size(); ++i) {
        engine::SceneObject* item = box->itemList()[i]->sceneobject();
        const Box b = BoxOf(item);
        EXPECT_TRUE(Inside(b, frame)) << "item " << i << " runs out of the frame";
        engine::SceneObject* icon = Named(item, "icon_image");
        ASSERT_NE(icon, nullptr);
        const Box ib = BoxOf(icon);
        EXPECT_LT(Count(ib, White), ib.area() / 8) << "item " << i << ": a white square";
        EXPECT_GT(Drawn(ib), ib.area() / 8) << "item " << i;
        // Each item is compared with the one before it, so item 0 is left out and five items make
        // four pairs.
        if (i > 0) {
            EXPECT_TRUE(Apart(b, BoxOf(box->itemList()[i - 1]->sceneobject()))) << "item " << i;
        }
    }
    ExpectCloseButton(v->close_button, "purchase box");
}

TEST_F(AroundTheLevelsScreensTest, ThePiggyBankAndATimedSale) {
    // The sale further down runs against the clock, so the date is fixed before the launch and the
    // bar's fill doesn't depend on the day the test is run.
    engine::Clock::Pin(engine::DateTime(2026, 12, 1, 9));
    ASSERT_NO_FATAL_FAILURE(LaunchToHome(12));
    const auto piggy = OpenAndDraw<MPiggyBankPanel>("piggy_bank_panel");
    PiggyBankPanelView* p = piggy->view();
    ASSERT_NE(p, nullptr);
    ExpectCloseButton(p->close_button, "piggy bank");
    const Box pig = BoxOf(p->icon_bg_image);
    EXPECT_GT(Drawn(pig), pig.area() / 8) << "the pig's picture";
    // The two amounts under the bar, each inside its own box and apart from the other.
    const Box min = BoxOf(p->min_coin_rect), max = BoxOf(p->max_coin_rect);
    EXPECT_TRUE(Apart(min, max));
    // The list holds pointers to the handles, so the labels are visited without copying them.
    for (const auto* label : {&p->min_coin_text, &p->max_coin_text}) {
        EXPECT_FALSE((*label)->text().empty());
        EXPECT_GT(Count(BoxOf(*label), [](const engine::Pixel& q) { return !White(q); }), 10);
    }
    // An empty bank below its least payout: the buy button in a faded green, its price in white.
    const Box buy = BoxOf(p->buy_button);
    // A weak test for green: it has to lead red and blue by more than 20. A pale (150, 200, 150)
    // passes, and so would a full green, which is why the next check limits the samples that Green
    // accepts.
    EXPECT_GT(Count(buy, [](const engine::Pixel& q) { return q.g > q.r + 20 && q.g > q.b + 20; }),
              buy.area() / 8);
    EXPECT_LT(Count(buy, Green), buy.area() / 16) << "the full green of a bank that pays";
    EXPECT_GT(Count(buy, White), 20) << "the price";
    // The bank is closed, and its closing waited for, before the sale opens, so the two panels
    // don't share a picture.
    ui()->ClosePanel<MPiggyBankPanel>();
    ASSERT_TRUE(RunUntilClosed(MPiggyBankPanel::StaticType()));

    const auto row = V::SheetData<SaleSheetData>()->GetRowData(1003);
    ASSERT_TRUE(row);
    const auto sale = OpenAndDraw<MSalePanel>("timed_sale", VArgs{row, ESalePanelOpenType::ActiveClick});
    ASSERT_EQ(sale->pages().size(), 1u);
    SalePageItemView* page = sale->pages()[0]->view();
    ASSERT_NE(page, nullptr);
    // The time bar shows its time left, and the buy button keeps clear of it.
    ASSERT_TRUE(page->time_progress_slider->sceneObject()->activeInHierarchy());
    const Box bar = BoxOf(page->time_progress_slider);
    const Box buyButton = BoxOf(page->buy_button);
    EXPECT_TRUE(Apart(bar, buyButton)) << "the buy button covers the time bar";
    EXPECT_FALSE(page->time_text->text().empty());
    // Gold needs strong red, a middle green and little blue: (240, 180, 40) counts, while a page
    // green such as (90, 200, 60) fails on its red. The fill must take up more than half of the
    // samples.
    const int goldFill =
        Count(bar, [](const engine::Pixel& q) { return q.r > 200 && q.g > 140 && q.g < 215 && q.b < 110; });
    EXPECT_GT(goldFill, bar.area() / 8) << "a fill that reads on the page's green";
    EXPECT_GT(Count(BoxOf(page->time_text), [](const engine::Pixel& q) { return !White(q); }), 10);
    EXPECT_GT(Count(buyButton, [](const engine::Pixel& q) { return Green(q) || Orange(q); }),
              buyButton.area() / 8);
    // The close cross leaves the discount tag readable.
    const Box tag = BoxOf(page->tag_image), cross = BoxOf(page->close_button);
    // The smaller right edge less the larger left edge: a tag from 100 to 200 and a cross from 180
    // to 220 share 200 - 180 = 20. Boxes that lie apart give a negative number, set to 0 here, or
    // two negatives would multiply into a false overlap.
    const int overlapW = std::max(0, std::min(tag.x1, cross.x1) - std::max(tag.x0, cross.x0));
    const int overlapH = std::max(0, std::min(tag.y1, cross.y1) - std::max(tag.y0, cross.y0));
    // This area is worked out from the edges, not sampled, so area / 4 really is a quarter of the
    // tag.
    EXPECT_LT(overlapW * overlapH, tag.area() / 4) << "the cross covers the discount tag";
    ExpectCloseButton(page->close_button, "sale");
    // Every item of the pack in colour on the cream card, the festival's egg too.
    int items = 0;
    // The page has a group for each pack size, named frame_2_rect to frame_5_rect. Groups that are
    // absent or hidden are skipped, so the loop needn't know which size this sale uses.
    for (int layout = 2; layout <= 5; ++layout) {
        const std::string prefix = "frame_" + std::to_string(layout) + "_";
        engine::SceneObject* group = Named(sale->pages()[0]->sceneobject(), prefix + "rect");
        if (group == nullptr || !group->activeInHierarchy()) continue;
        for (int32_t i = 0; i < group->childCount(); ++i) {
            engine::SceneObject* icon = group->GetChild(i);
            // A group also holds children that aren't pictures; an item's picture is told by being
            // switched on and by the end of its name.
            if (!icon->activeSelf() || !icon->name().ends_with("_image")) continue;
            ++items;
            const Box b = BoxOf(icon);
            EXPECT_GT(Count(b,
                            [](const engine::Pixel& q) {
                                // The spread between the strongest and the weakest channel
                                // measures colour whatever the hue. Cream like (255, 245, 220)
                                // spreads 35 and doesn't count; a red (230, 80, 60) spreads 170
                                // and does.
                                return std::max({q.r, q.g, q.b}) - std::min({q.r, q.g, q.b}) > 60;
                            }),
                      b.area() / 16)
                << icon->name();
        }
    }
    // Guards the loop above: if no group or picture were found, its checks would never have run.
    EXPECT_GE(items, 3);
}

TEST_F(AroundTheLevelsScreensTest, TheUpdateLetterShowsItsGiftBesideTheMessage) {
    ASSERT_NO_FATAL_FAILURE(LaunchToHome(5));
    // The arguments go in the order kind of letter, award, number; the boxes checked below are
    // those that this kind of letter fills.
    const auto letter = OpenAndDraw<MMessagePanel>(
        "update_letter",
        VArgs{MessagePanelOpenType::UpdateAward, MessagePanelAwardStruct{0, 1000, 0}, int32_t{3}});
    auto* v = letter->GetView<MessagePanelView>();
    ASSERT_NE(v, nullptr);
    const Box message = BoxOf(v->message_text);
    EXPECT_GT(Count(message, DarkInk), 30) << "the message in ink";
    const Box gift = BoxOf(v->gift_coin_row);
    EXPECT_TRUE(Apart(gift, message)) << "the gift covers the message";
    const Box coin = BoxOf(v->gift_coin_icon);
    // The coin's gold: strong red, a fair amount of green, little blue. More than half of the
    // samples must have it, so an icon left white fails.
    EXPECT_GT(Count(coin, [](const engine::Pixel& p) { return p.r > 180 && p.g > 120 && p.b < 100; }),
              coin.area() / 8);
    const Box confirm = BoxOf(v->confirm_button);
    EXPECT_GT(Count(confirm, [](const engine::Pixel& p) { return Green(p) || Orange(p); }),
              confirm.area() / 8);
    EXPECT_GT(Count(confirm, White), 20) << "the button's label";
    // The counters at the top, each with its item's picture (the ticket's red), each apart from the next.
    const Box ticket = BoxOf(v->ticket_icon);
    EXPECT_GT(Count(ticket, Red), ticket.area() / 16) << "the ticket counter's picture";
    // The ticket bar is compared with its neighbour on either side.
    EXPECT_TRUE(Apart(BoxOf(v->star_bar), BoxOf(v->ticket_bar)));
    EXPECT_TRUE(Apart(BoxOf(v->ticket_bar), BoxOf(v->coin_bar)));
}

}  // namespace
}  // namespace Lurix
