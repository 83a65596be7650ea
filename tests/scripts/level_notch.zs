# The level's screens on a phone with a notch (1080 x 2340, 132 pixels unsafe at the top and 63 at
# the bottom): the in-level top bar (coins and menu), the loss panel's counters and, after a
# retry, the win panel's counters stand inside the safe area, apart from one another.
# The desktop has no remote configuration: the interstitial setup logs that it has none.
tutorial done
expect-log Tallbeam_Intestitial_Failed
set-archive _nextLevel = 3
set-archive _itemDataList = [{"_key":10001,"_num":1000},{"_key":10002,"_num":5},{"_key":10007,"_num":2}]
set-archive _constantFail = 0
wait-panel Lurix.MFirstLoadingPanel opened
wait-panel Lurix.MHomePanel opened
wait 60
press Lurix/first_loading_panel_canvas/first_loading_panel/button_play
wait-panel Lurix.MFirstLoadingPanel closed
wait 60
press Lurix/home_panel_canvas/home_panel(Clone)/play
wait-panel Lurix.MGameEntryPanel opened
wait 30
press Lurix/game_entry_panel_canvas/game_entry_panel(Clone)/frame/play_button
wait-panel Lurix.MGamingPanel opened 900
wait 90
screenshot level_notch_play.png
expect-inside Lurix/gaming_panel_canvas/gaming_panel(Clone)/safe_top/coin_area 0 63 1080 2145
expect-inside Lurix/gaming_panel_canvas/gaming_panel(Clone)/safe_top/menu_area/menu_button 0 63 1080 2145
expect-apart Lurix/gaming_panel_canvas/gaming_panel(Clone)/safe_top/coin_area Lurix/gaming_panel_canvas/gaming_panel(Clone)/safe_top/menu_area/menu_button
# The menu still opens where it is drawn.
press Lurix/gaming_panel_canvas/gaming_panel(Clone)/safe_top/menu_area/menu_button
wait 40
expect-inside Lurix/gaming_panel_canvas/gaming_panel(Clone)/safe_top/menu_area/exit_button 0 63 1080 2145
press Lurix/gaming_panel_canvas/gaming_panel(Clone)/safe_top/menu_area/menu_button
wait 40
play-level random 3 loss
wait 30
press Lurix/gaming_panel_canvas/gaming_panel(Clone)/end_game_area/end_game_button
wait-panel Lurix.MBalanceLossPanel opened
# The counters drop in with the buttons, 2.5 s after the panel opens.
wait 240
screenshot level_notch_loss.png
expect-inside Lurix/balance_loss_panel_canvas/balance_loss_panel(Clone)/safe_top/coin_area 0 63 1080 2145
expect-inside Lurix/balance_loss_panel_canvas/balance_loss_panel(Clone)/safe_top/ticket_strip 0 63 1080 2145
expect-apart Lurix/balance_loss_panel_canvas/balance_loss_panel(Clone)/safe_top/coin_area Lurix/balance_loss_panel_canvas/balance_loss_panel(Clone)/safe_top/ticket_strip
expect-inside Lurix/balance_loss_panel_canvas/balance_loss_panel(Clone)/retry_button 0 63 1080 2145
# Retried for a ticket and won: the win panel's star and coin counters, inside and apart.
press Lurix/balance_loss_panel_canvas/balance_loss_panel(Clone)/retry_button
wait-panel Lurix.MGamingPanel opened 900
wait 60
play-level greedy 7 win
wait-panel Lurix.MBalanceWinPanel opened
wait 120
screenshot level_notch_win.png
expect-inside Lurix/balance_win_panel_canvas/balance_win_panel(Clone)/safe_top/star_area 0 63 1080 2145
expect-inside Lurix/balance_win_panel_canvas/balance_win_panel(Clone)/safe_top/coin_area 0 63 1080 2145
expect-apart Lurix/balance_win_panel_canvas/balance_win_panel(Clone)/safe_top/star_area Lurix/balance_win_panel_canvas/balance_win_panel(Clone)/safe_top/coin_area
