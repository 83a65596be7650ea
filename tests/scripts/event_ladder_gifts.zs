# The event ladder's gift tab, in team A's order and then team B's: team A's first page shows the
# two coin packs and free gift A; each pack is bought through the desktop billing dialog and its
# coins are in the archive at once, the pack's cell turning "received"; with both bought, free
# gift A gives its items (the archive holds them and its flag). Reopened for team B, the first
# page shows the wild-card packs: the store asks for the first of them, and a cancelled purchase
# shows and grants nothing.
# The desktop has no remote configuration: the interstitial setup logs that it has none.
expect-log Tallbeam_Intestitial_Failed
tutorial done
set-archive _nextLevel = 5
set-archive _eABTestTag = 1
set-archive _aBTestBatch = 1
set-archive _itemDataList = [{"_key":10001,"_num":1000},{"_key":10002,"_num":5},{"_key":10007,"_num":2}]
wait-panel Lurix.MFirstLoadingPanel opened
wait-panel Lurix.MHomePanel opened
wait 60
press Lurix/first_loading_panel_canvas/first_loading_panel/button_play
wait-panel Lurix.MFirstLoadingPanel closed
wait 60
press Lurix/home_panel_canvas/home_panel(Clone)/left_layout/christmas_gift_icon
wait-panel Lurix.MActivityValentineLevelPanel opened
wait 80
press Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/welcome/dialog/continue_button
wait 80
screenshot event_ladder_tab.png
press Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/gift_tab
wait 40
screenshot event_ladder_gifts.png
expect-shown Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/gift_tab/badge
expect-text Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/gift_area/gift_mask/gift_row/gift_1_cell/buy/price = <font="english" material="english-white">$ 1.99</font>
# Coin pack 1: 3,000 coins.
press Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/gift_area/gift_mask/gift_row/gift_1_cell/buy
wait 30
expect-text device_overlay/title = Buy zuvu.gift.11?
tap device_overlay/buy
wait 30
expect-archive _itemDataList = [{"_key":10001,"_num":4000},{"_key":10002,"_num":5},{"_key":10007,"_num":2}]
expect-text Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/coin_bg/coin_text = 4,000
expect-hidden Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/gift_area/gift_mask/gift_row/gift_1_cell/buy
expect-shown Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/gift_area/gift_mask/gift_row/gift_1_cell/received
expect-shown Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/reward_layer
wait 250
expect-hidden Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/reward_layer
# Coin pack 2: 8,000 coins; free gift A opens.
press Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/gift_area/gift_mask/gift_row/gift_2_cell/buy
wait 30
expect-text device_overlay/title = Buy zuvu.gift.12?
tap device_overlay/buy
wait 30
expect-archive _itemDataList = [{"_key":10001,"_num":12000},{"_key":10002,"_num":5},{"_key":10007,"_num":2}]
expect-shown Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/gift_area/gift_mask/gift_row/gift_2_cell/received
wait 250
press Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/gift_area/gift_mask/gift_row/gift_free_cell/free
wait 60
screenshot event_ladder_free_gift.png
expect-hidden Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/gift_area/gift_mask/gift_row/gift_free_cell/free
expect-shown Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/gift_area/gift_mask/gift_row/gift_free_cell/received
# Row 10011: 2,000 coins, a wild card, a +5 and a ticket.
expect-archive _itemDataList = [{"_key":10001,"_num":14000},{"_key":10002,"_num":5},{"_key":10007,"_num":3},{"_key":10003,"_num":1},{"_key":10004,"_num":1}]
expect-archive _activityPayGiftStruct = {"gift_1":true,"gift_2":true,"gift_free":true,"gift_3":false,"gift_4":false,"gift_free2":false}
wait 250
# Free gift B still waits: the badge stays.
expect-shown Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/gift_tab/badge
press Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/close_button
wait-panel Lurix.MHomePanel opened
# Team B: the wild-card packs stand first.
set-archive _eABTestTag = 2
wait 400
press Lurix/home_panel_canvas/home_panel(Clone)/left_layout/christmas_gift_icon
wait-panel Lurix.MActivityValentineLevelPanel opened
wait 60
press Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/gift_tab
wait 40
screenshot event_ladder_gifts_team_b.png
press Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/gift_area/gift_mask/gift_row/gift_3_cell/buy
wait 30
expect-text device_overlay/title = Buy zuvu.gift.21?
tap device_overlay/cancel
wait 60
expect-hidden Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/reward_layer
expect-shown Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/gift_area/gift_mask/gift_row/gift_3_cell/buy
expect-archive _itemDataList = [{"_key":10001,"_num":14000},{"_key":10002,"_num":5},{"_key":10007,"_num":3},{"_key":10003,"_num":1},{"_key":10004,"_num":1}]
press Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/close_button
wait-panel Lurix.MHomePanel opened
