# A returning player loses a level and plays it again: the random player runs out of moves, the
# end-game button settles the loss, the loss panel shows the coins and tickets held and counts
# the failure; its retry pays with a ticket (one flies to the button) into the same level dealt
# anew, and after a second loss, with no ticket left, with the level's price in coins.
# The desktop has no remote configuration: the interstitial setup logs that it has none.
tutorial done
expect-log Tallbeam_Intestitial_Failed
set-archive _nextLevel = 3
set-archive _itemDataList = [{"_key":10001,"_num":1000},{"_key":10002,"_num":5},{"_key":10007,"_num":2}]
set-archive _constantFail = 0
wait-panel Lurix.MFirstLoadingPanel opened
wait-panel Lurix.MHomePanel opened
wait 60
tap Lurix/first_loading_panel_canvas/first_loading_panel/button_play
wait-panel Lurix.MFirstLoadingPanel closed
wait 60
tap Lurix/home_panel_canvas/home_panel(Clone)/play
wait-panel Lurix.MGameEntryPanel opened
wait 30
# The entry takes one ticket.
tap Lurix/game_entry_panel_canvas/game_entry_panel(Clone)/frame/play_button
wait-panel Lurix.MGamingPanel opened 900
play-level random 3 loss
wait 30
tap Lurix/gaming_panel_canvas/gaming_panel(Clone)/end_game_area/end_game_button
wait-panel Lurix.MBalanceLossPanel opened
expect-archive _constantFail = 1
expect-text Lurix/balance_loss_panel_canvas/balance_loss_panel(Clone)/safe_top/coin_area/coin_text = 1,000
expect-text Lurix/balance_loss_panel_canvas/balance_loss_panel(Clone)/safe_top/ticket_strip/ticket_text = 1
# The buttons pop in 2.5 s in.
wait 170
expect-text Lurix/balance_loss_panel_canvas/balance_loss_panel(Clone)/title/title_text = Out of moves
screenshot level_loss.png
expect-text Lurix/balance_loss_panel_canvas/balance_loss_panel(Clone)/retry_button/cost_area/cost_text = 1
expect-text Lurix/balance_loss_panel_canvas/balance_loss_panel(Clone)/retry_button/retry_text = Retry
tap Lurix/balance_loss_panel_canvas/balance_loss_panel(Clone)/retry_button
wait-panel Lurix.MBalanceLossPanel closed
wait-panel Lurix.MGamingPanel opened 900
expect-archive _nextLevel = 3
play-level random 4 loss
wait 30
tap Lurix/gaming_panel_canvas/gaming_panel(Clone)/end_game_area/end_game_button
wait-panel Lurix.MBalanceLossPanel opened
expect-archive _constantFail = 2
wait 170
expect-text Lurix/balance_loss_panel_canvas/balance_loss_panel(Clone)/retry_button/cost_area/cost_text = 100
tap Lurix/balance_loss_panel_canvas/balance_loss_panel(Clone)/retry_button
wait-panel Lurix.MBalanceLossPanel closed
wait-panel Lurix.MGamingPanel opened 900
expect-archive _itemDataList = [{"_key":10001,"_num":900},{"_key":10002,"_num":5}]
