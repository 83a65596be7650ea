# A player past main level 10 in the Monthly event, who has watched one energy video today and
# bought four of the five +5 offers this month: five Plays spend the full energy (each board left
# by the leave dialog's quit), which starts the refill countdown; Play with no energy offers the
# day's last energy video, watched through the device's ad stand-in it gives five energy and
# Play works again; once the energy is spent again no video is left and Play opens the shop. The
# seed shop lists its offers in five groups (card backs, affordable, too dear, locked, sold out);
# the last +5 bought through its button sells out and sinks to the end. When the month turns
# with the shop tab open the panel goes back to its level tab with the new month's energy.
# The desktop has no remote configuration: the interstitial setup logs that it has none.
expect-log Tallbeam_Intestitial_Failed
tutorial done
set-archive _nextLevel = 12
set-archive _sevenDayLoginIsOpend = true
# The Festival's week ran long ago: the Monthly event is the one on.
set-archive _firstOpenFestivalDateTime = 637134336000000000
set-archive _itemDataList = [{"_key":10001,"_num":1000},{"_key":10002,"_num":5},{"_key":10012,"_num":17}]
set-archive _currentIncentiveVideoGroupValue = {"list":[{"groupID":4,"value":5}]}
set-archive _currentMonthlyShopList = {"list":[{"data_key":3,"exchange_num":1,"type":1}]}
wait-panel Lurix.MFirstLoadingPanel opened
wait-panel Lurix.MHomePanel opened
wait 60
press Lurix/first_loading_panel_canvas/first_loading_panel/button_play
wait-panel Lurix.MFirstLoadingPanel closed
# The scene banner drops in first; the icons take taps once it has gone.
wait-panel Lurix.MSceneTitlePanel opened 900
wait-panel Lurix.MSceneTitlePanel closed 900
wait 30
press Lurix/home_panel_canvas/home_panel(Clone)/left_layout/monthly_icon
wait-panel Lurix.MMonthlyPanel opened 900
wait 60
expect-text Lurix/monthly_panel_canvas/monthly_panel(Clone)/pages/level_page/coin_bg/label = 5
expect-hidden Lurix/monthly_panel_canvas/monthly_panel(Clone)/pages/level_page/restore_energy_bg
press Lurix/monthly_panel_canvas/monthly_panel(Clone)/pages/level_page/play_button
wait-panel Lurix.MGamingPanel opened 900
back
wait-panel Lurix.MGameExitPanel opened
wait 30
press Lurix/game_exit_panel_canvas/game_exit_panel(Clone)/frame/quit_button
wait-panel Lurix.MMonthlyPanel opened 900
wait 60
press Lurix/monthly_panel_canvas/monthly_panel(Clone)/pages/level_page/play_button
wait-panel Lurix.MGamingPanel opened 900
back
wait-panel Lurix.MGameExitPanel opened
wait 30
press Lurix/game_exit_panel_canvas/game_exit_panel(Clone)/frame/quit_button
wait-panel Lurix.MMonthlyPanel opened 900
wait 60
press Lurix/monthly_panel_canvas/monthly_panel(Clone)/pages/level_page/play_button
wait-panel Lurix.MGamingPanel opened 900
back
wait-panel Lurix.MGameExitPanel opened
wait 30
press Lurix/game_exit_panel_canvas/game_exit_panel(Clone)/frame/quit_button
wait-panel Lurix.MMonthlyPanel opened 900
wait 60
press Lurix/monthly_panel_canvas/monthly_panel(Clone)/pages/level_page/play_button
wait-panel Lurix.MGamingPanel opened 900
back
wait-panel Lurix.MGameExitPanel opened
wait 30
press Lurix/game_exit_panel_canvas/game_exit_panel(Clone)/frame/quit_button
wait-panel Lurix.MMonthlyPanel opened 900
wait 60
press Lurix/monthly_panel_canvas/monthly_panel(Clone)/pages/level_page/play_button
wait-panel Lurix.MGamingPanel opened 900
back
wait-panel Lurix.MGameExitPanel opened
wait 30
press Lurix/game_exit_panel_canvas/game_exit_panel(Clone)/frame/quit_button
wait-panel Lurix.MMonthlyPanel opened 900
wait 60
expect-archive _monthlyEntryGameNum = 5
expect-text Lurix/monthly_panel_canvas/monthly_panel(Clone)/pages/level_page/coin_bg/label = 0
expect-shown Lurix/monthly_panel_canvas/monthly_panel(Clone)/pages/level_page/restore_energy_bg
screenshot monthly_no_energy.png
# No energy: the video offer. Watched to its end, it pays five energy once.
press Lurix/monthly_panel_canvas/monthly_panel(Clone)/pages/level_page/play_button
wait-panel Lurix.MIncentiveVideoWindowPanel opened 120
expect-panel Lurix.MGamingPanel closed
wait 60
screenshot monthly_video_offer.png
press Lurix/incentive_video_window_panel_canvas/incentive_video_window_panel(Clone)/frame_bg_rect/confirm_button
# The device's video plays for five seconds, then offers its close button.
wait 420
tap device_overlay/close
wait-panel Lurix.MIncentiveVideoWindowPanel closed 300
wait 60
expect-text Lurix/monthly_panel_canvas/monthly_panel(Clone)/pages/level_page/coin_bg/label = 5
expect-archive _currentIncentiveVideoGroupValue = {"list":[{"groupID":4,"value":10}]}
press Lurix/monthly_panel_canvas/monthly_panel(Clone)/pages/level_page/play_button
wait-panel Lurix.MGamingPanel opened 900
back
wait-panel Lurix.MGameExitPanel opened
wait 30
press Lurix/game_exit_panel_canvas/game_exit_panel(Clone)/frame/quit_button
wait-panel Lurix.MMonthlyPanel opened 900
wait 60
press Lurix/monthly_panel_canvas/monthly_panel(Clone)/pages/level_page/play_button
wait-panel Lurix.MGamingPanel opened 900
back
wait-panel Lurix.MGameExitPanel opened
wait 30
press Lurix/game_exit_panel_canvas/game_exit_panel(Clone)/frame/quit_button
wait-panel Lurix.MMonthlyPanel opened 900
wait 60
press Lurix/monthly_panel_canvas/monthly_panel(Clone)/pages/level_page/play_button
wait-panel Lurix.MGamingPanel opened 900
back
wait-panel Lurix.MGameExitPanel opened
wait 30
press Lurix/game_exit_panel_canvas/game_exit_panel(Clone)/frame/quit_button
wait-panel Lurix.MMonthlyPanel opened 900
wait 60
press Lurix/monthly_panel_canvas/monthly_panel(Clone)/pages/level_page/play_button
wait-panel Lurix.MGamingPanel opened 900
back
wait-panel Lurix.MGameExitPanel opened
wait 30
press Lurix/game_exit_panel_canvas/game_exit_panel(Clone)/frame/quit_button
wait-panel Lurix.MMonthlyPanel opened 900
wait 60
press Lurix/monthly_panel_canvas/monthly_panel(Clone)/pages/level_page/play_button
wait-panel Lurix.MGamingPanel opened 900
back
wait-panel Lurix.MGameExitPanel opened
wait 30
press Lurix/game_exit_panel_canvas/game_exit_panel(Clone)/frame/quit_button
wait-panel Lurix.MMonthlyPanel opened 900
wait 60
expect-archive _monthlyEntryGameNum = 10
expect-text Lurix/monthly_panel_canvas/monthly_panel(Clone)/pages/level_page/coin_bg/label = 0
# The day's videos are used up: Play opens the shop instead.
press Lurix/monthly_panel_canvas/monthly_panel(Clone)/pages/level_page/play_button
wait-panel Lurix.MShopPanel opened 300
expect-panel Lurix.MIncentiveVideoWindowPanel closed
expect-archive _entryShopPassive = 1
wait 60
# The back key does nothing over the Monthly panel; the shop's close button leads back to it.
back
wait 30
expect-panel Lurix.MShopPanel opened
press Lurix/shop_panel_canvas/shop_panel(Clone)/frame/close_button
wait-panel Lurix.MShopPanel closed 300
wait 30
expect-panel Lurix.MMonthlyPanel opened
press Lurix/monthly_panel_canvas/monthly_panel(Clone)/tabs/shop_tab
wait 90
screenshot monthly_shop_groups.png
expect-text Lurix/monthly_panel_canvas/monthly_panel(Clone)/pages/shop_page/right_top_bg/num = 17
# The fourth row, the last +5 of the month for 8 seeds: bought, with its box.
tap-at 810 572
wait-panel Lurix.MNormalPopupPanel opened 300
wait 30
press Lurix/normal_popup_panel_canvas/normal_popup_panel(Clone)/frame/right_button
wait-panel Lurix.MNormalPopupPanel closed
wait 30
expect-text Lurix/monthly_panel_canvas/monthly_panel(Clone)/pages/shop_page/right_top_bg/num = 9
press Lurix/monthly_panel_canvas/monthly_panel(Clone)/tabs/missions_tab
wait 30
press Lurix/monthly_panel_canvas/monthly_panel(Clone)/tabs/shop_tab
wait 90
expect-archive _currentMonthlyShopList = {"list":[{"data_key":3,"exchange_num":0,"type":1},{"data_key":1,"exchange_num":3,"type":1},{"data_key":2,"exchange_num":5,"type":1},{"data_key":4,"exchange_num":1,"type":2},{"data_key":5,"exchange_num":2,"type":1}]}
expect-archive _itemDataList = [{"_key":10001,"_num":1000},{"_key":10002,"_num":5},{"_key":10012,"_num":9},{"_key":10009,"_num":1},{"_key":10004,"_num":1}]
screenshot monthly_shop_groups_after.png
# The sold-out +5 is last, below the locked undo: the list scrolls up to it.
drag 540 500 540 1100 30
wait 60
screenshot monthly_shop_sold_out.png
# The month turns with the shop tab open: the panel goes back to its level tab, the month's
# count of entries starts again and the stock is full.
clock 31 days
wait 120
expect-shown Lurix/monthly_panel_canvas/monthly_panel(Clone)/pages/level_page
expect-hidden Lurix/monthly_panel_canvas/monthly_panel(Clone)/pages/shop_page
expect-text Lurix/monthly_panel_canvas/monthly_panel(Clone)/pages/level_page/coin_bg/label = 5
expect-archive _monthlyEntryGameNum = 0
screenshot monthly_new_month.png
