# A player past main level 10 with the Monthly event on: the home icon leads through the loading
# panel to the Monthly panel; its three tabs; Play spends a point of the full energy, which starts
# the refill countdown, and opens the board; the leave dialog's quit brings the panel back with
# the refill box shown.
# The desktop has no remote configuration: the interstitial setup logs that it has none.
tutorial done
expect-log Tallbeam_Intestitial_Failed
set-archive _nextLevel = 12
set-archive _sevenDayLoginIsOpend = true
# The Festival's week ran long ago: the Monthly event is the one on.
set-archive _firstOpenFestivalDateTime = 637134336000000000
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
expect-panel Lurix.MHomePanel closed
expect-text Lurix/monthly_panel_canvas/monthly_panel(Clone)/pages/level_page/play_button/retry_cost/price = 1
expect-hidden Lurix/monthly_panel_canvas/monthly_panel(Clone)/pages/level_page/restore_energy_bg
screenshot monthly_level_tab.png
press Lurix/monthly_panel_canvas/monthly_panel(Clone)/tabs/missions_tab
wait 60
screenshot monthly_missions_tab.png
press Lurix/monthly_panel_canvas/monthly_panel(Clone)/tabs/shop_tab
wait 60
screenshot monthly_shop_tab.png
press Lurix/monthly_panel_canvas/monthly_panel(Clone)/tabs/level_tab
wait 30
press Lurix/monthly_panel_canvas/monthly_panel(Clone)/pages/level_page/play_button
wait-panel Lurix.MGamingPanel opened 900
expect-panel Lurix.MMonthlyPanel closed
expect-archive _monthlyEntryGameNum = 1
back
wait-panel Lurix.MGameExitPanel opened
wait 30
press Lurix/game_exit_panel_canvas/game_exit_panel(Clone)/frame/quit_button
wait-panel Lurix.MMonthlyPanel opened 900
wait 90
expect-shown Lurix/monthly_panel_canvas/monthly_panel(Clone)/pages/level_page/restore_energy_bg
screenshot monthly_refill.png
press Lurix/monthly_panel_canvas/monthly_panel(Clone)/header/exit_button
wait-panel Lurix.MHomePanel opened 900
