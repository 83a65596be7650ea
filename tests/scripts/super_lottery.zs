# A player past main level 15 on a Friday meets the super lottery: the home icon opens its wheel,
# whose slots show their rewards turned with them; a one-spin ticket turns the wheel to its drawn
# reward and the result box shows it with no close button (the ticket spent); a five-spin ticket
# turns it five times and one box shows the sums; without a ticket the one-spin is bought through
# the store's dialog and turns once, adding no ticket. The draws follow the game's seeded random.
# The desktop has no remote configuration: the interstitial setup logs that it has none.
tutorial done
expect-log Tallbeam_Intestitial_Failed
# The wheel runs on Fridays, Saturdays and Sundays: whatever day the run starts, go to Friday.
clock to friday 12
set-archive _nextLevel = 16
set-archive _sevenDayLoginIsOpend = true
set-archive _itemDataList = [{"_key":10001,"_num":1000},{"_key":10002,"_num":5},{"_key":10021,"_num":1},{"_key":10022,"_num":1}]
wait-panel Lurix.MFirstLoadingPanel opened
wait-panel Lurix.MHomePanel opened
wait 60
press Lurix/first_loading_panel_canvas/first_loading_panel/button_play
wait-panel Lurix.MFirstLoadingPanel closed
wait 400
expect-shown Lurix/home_panel_canvas/home_panel(Clone)/left_layout/super_lottery_icon
press Lurix/home_panel_canvas/home_panel(Clone)/left_layout/super_lottery_icon
wait-panel Lurix.MSuperLotteryPanel opened
wait 60
screenshot super_lottery_rest.png
press Lurix/super_lottery_panel_canvas/super_lottery_panel(Clone)/one_turn_button
wait 100
screenshot super_lottery_turning.png
wait-panel Lurix.MNormalPopupPanel opened 900
wait 30
expect-hidden Lurix/normal_popup_panel_canvas/normal_popup_panel(Clone)/frame/close_button
screenshot super_lottery_prize.png
press Lurix/normal_popup_panel_canvas/normal_popup_panel(Clone)/frame/right_button
wait-panel Lurix.MNormalPopupPanel closed
wait 30
expect-archive _itemDataList = [{"_key":10001,"_num":1200},{"_key":10002,"_num":5},{"_key":10022,"_num":1},{"_key":10009,"_num":1}]
# A five-spin by its ticket: five turns, one box of the sums.
press Lurix/super_lottery_panel_canvas/super_lottery_panel(Clone)/five_turn_button
wait-panel Lurix.MNormalPopupPanel opened 3600
wait 30
screenshot super_lottery_five.png
press Lurix/normal_popup_panel_canvas/normal_popup_panel(Clone)/frame/right_button
wait-panel Lurix.MNormalPopupPanel closed
wait 30
expect-archive _itemDataList = [{"_key":10001,"_num":2000},{"_key":10002,"_num":5},{"_key":10009,"_num":1},{"_key":10004,"_num":2},{"_key":10005,"_num":2},{"_key":10003,"_num":5}]
# Without a ticket the one-spin is bought: the store's dialog, then one turn; no ticket is added.
press Lurix/super_lottery_panel_canvas/super_lottery_panel(Clone)/one_turn_button
wait 60
screenshot super_lottery_store.png
tap device_overlay/buy
wait-panel Lurix.MNormalPopupPanel opened 900
wait 30
press Lurix/normal_popup_panel_canvas/normal_popup_panel(Clone)/frame/right_button
wait-panel Lurix.MNormalPopupPanel closed
wait 30
expect-archive _itemDataList = [{"_key":10001,"_num":2200},{"_key":10002,"_num":5},{"_key":10009,"_num":1},{"_key":10004,"_num":2},{"_key":10005,"_num":2},{"_key":10003,"_num":5}]
# Its close button goes home.
press Lurix/super_lottery_panel_canvas/super_lottery_panel(Clone)/close_button
wait-panel Lurix.MSuperLotteryPanel closed
wait-panel Lurix.MHomePanel opened
