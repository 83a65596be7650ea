# A restart in the middle of a step shows it again once its events recur: the first level's first
# step after a restart in the level, the home's task list after a restart at home. A tap elsewhere
# does nothing while the task list's step shows.
# The desktop has no remote configuration: the interstitial setup logs that it has none.
expect-log Tallbeam_Intestitial_Failed
wait-panel Lurix.MGuidePanel opened 900
wait-panel Lurix.MGamingPanel opened 900
wait-guide 10001
relaunch
wait-panel Lurix.MGuidePanel opened 900
wait-panel Lurix.MGamingPanel opened 900
wait-guide 10001
tap-card hand
wait-guide 10002
tap-card 3
wait 30
play-level greedy 7 win
wait-panel Lurix.MBalanceWinPanel opened
wait 300
press Lurix/balance_win_panel_canvas/balance_win_panel(Clone)/coin_button_area/get_button
wait-guide 10006
tap Lurix/balance_win_panel_canvas/balance_win_panel(Clone)/medal
wait-panel Lurix.MHomePanel opened 900
wait-guide 10020 900
tap Lurix/home_panel_canvas/home_panel(Clone)/top_right_layout/setting
wait 60
expect-panel Lurix.MSettingPanel closed
relaunch
wait-panel Lurix.MGuidePanel opened 900
wait-panel Lurix.MFirstLoadingPanel opened 900
wait-panel Lurix.MHomePanel opened 900
wait 60
tap Lurix/first_loading_panel_canvas/first_loading_panel/button_play
wait-panel Lurix.MFirstLoadingPanel closed
wait-guide 10020 900
tap Lurix/home_panel_canvas/home_panel(Clone)/bottom_layout/menu
wait-panel Lurix.MTaskPanel opened
wait-guide 10025
