# A player's week of the seven-day login, a launch a day: day 1 claimed at the first offer, day 2
# the next day; two days on, day 3 has passed (its regain button) and day 4 is due: day 3 is
# regained through the rewarded video; after the seventh day the next launch's offer starts the
# other group's cycle, its day 1 due and the rest locked.
# The desktop has no remote configuration: the interstitial setup logs that it has none.
tutorial done
expect-log Tallbeam_Intestitial_Failed
set-archive _nextLevel = 12
set-archive _itemDataList = [{"_key":10001,"_num":1000},{"_key":10002,"_num":5}]
wait-panel Lurix.MFirstLoadingPanel opened
wait-panel Lurix.MSevenDayLoginPanel opened 900
wait 60
tap Lurix/first_loading_panel_canvas/first_loading_panel/button_play
wait-panel Lurix.MFirstLoadingPanel closed
wait 60
press Lurix/seven_day_login_panel_canvas/seven_day_login_panel(Clone)/frame/seven_days_box/page_item_parent/seven_day_login_page_item(Clone)/calendar_bottom/reward_item_parent/day_1/bottom_rect/gain_button
wait 90
press Lurix/seven_day_login_panel_canvas/seven_day_login_panel(Clone)/frame/close_button
wait-panel Lurix.MSevenDayLoginPanel closed
wait-panel Lurix.MHomePanel opened
wait 30
wait-panel Lurix.MSevenDayLoginPanel closed
clock 1 days
relaunch
wait-panel Lurix.MFirstLoadingPanel opened
wait 120
press Lurix/first_loading_panel_canvas/first_loading_panel/button_play
wait-panel Lurix.MFirstLoadingPanel closed
wait-panel Lurix.MSevenDayLoginPanel opened 900
wait 60
expect-shown Lurix/seven_day_login_panel_canvas/seven_day_login_panel(Clone)/frame/seven_days_box/page_item_parent/seven_day_login_page_item(Clone)/calendar_bottom/reward_item_parent/day_2/bottom_rect/gain_button
press Lurix/seven_day_login_panel_canvas/seven_day_login_panel(Clone)/frame/seven_days_box/page_item_parent/seven_day_login_page_item(Clone)/calendar_bottom/reward_item_parent/day_2/bottom_rect/gain_button
wait 90
expect-archive CurrentSevenDayStatusData = [1,1,3,3,3,3,3]
press Lurix/seven_day_login_panel_canvas/seven_day_login_panel(Clone)/frame/close_button
wait-panel Lurix.MSevenDayLoginPanel closed
clock 2 days
relaunch
wait-panel Lurix.MFirstLoadingPanel opened
wait 120
press Lurix/first_loading_panel_canvas/first_loading_panel/button_play
wait-panel Lurix.MFirstLoadingPanel closed
wait-panel Lurix.MSevenDayLoginPanel opened 900
wait 60
expect-archive CurrentSevenDayStatusData = [1,1,2,0,3,3,3]
screenshot seven_day_missed.png
press Lurix/seven_day_login_panel_canvas/seven_day_login_panel(Clone)/frame/seven_days_box/page_item_parent/seven_day_login_page_item(Clone)/calendar_bottom/reward_item_parent/day_3/bottom_rect/gain_button
wait 360
expect-text device_overlay/title = Rewarded video
tap device_overlay/close
wait 150
expect-archive CurrentSevenDayStatusData = [1,1,1,0,3,3,3]
screenshot seven_day_regained.png
press Lurix/seven_day_login_panel_canvas/seven_day_login_panel(Clone)/frame/close_button
wait-panel Lurix.MSevenDayLoginPanel closed
clock 4 days
relaunch
wait-panel Lurix.MFirstLoadingPanel opened
wait 120
press Lurix/first_loading_panel_canvas/first_loading_panel/button_play
wait-panel Lurix.MFirstLoadingPanel closed
wait-panel Lurix.MSevenDayLoginPanel opened 900
wait 20
wait 120
screenshot seven_day_next_cycle.png
expect-archive CurrentSevenDayStatusData = [0,3,3,3,3,3,3]
expect-archive _currentSevenDayLoginGroup = 2
