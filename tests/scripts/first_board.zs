# A new player's first board: the cards are dealt and the in-play screen comes in with only what
# the first level unlocks (the coin counter, no wild card, menu, shop "+", undo, +5, end-game or
# combo bar) under the tutorial's first step, which points at the hand card; the back key does
# nothing on the first level; a tap on a card reaches it through the step.
# The desktop has no remote configuration: the interstitial setup logs that it has none.
expect-log Tallbeam_Intestitial_Failed
wait-panel Lurix.MPlayPanel opened 900
wait-panel Lurix.MGamingPanel opened 900
wait 60
expect-shown Lurix/gaming_panel_canvas/gaming_panel(Clone)/safe_top/coin_area
expect-hidden Lurix/gaming_panel_canvas/gaming_panel(Clone)/wild_area
expect-hidden Lurix/gaming_panel_canvas/gaming_panel(Clone)/safe_top/menu_area
expect-hidden Lurix/gaming_panel_canvas/gaming_panel(Clone)/safe_top/coin_area/more_coin_button
expect-hidden Lurix/gaming_panel_canvas/gaming_panel(Clone)/undo_area
expect-hidden Lurix/gaming_panel_canvas/gaming_panel(Clone)/add_five_area
expect-hidden Lurix/gaming_panel_canvas/gaming_panel(Clone)/end_game_area
expect-hidden Lurix/mplay_panel_canvas/mplay_panel(Clone)/safe_top/top_bar
wait-guide 10001
expect-shown Lurix/guide_panel_canvas/guide_panel(Clone)/tips_rect/bubble_rect/top_bubble_rect
screenshot first_board.png
back
wait 10
expect-panel Lurix.MGameExitPanel closed
tap Lurix/mplay_panel_canvas/mplay_panel(Clone)/poker_parent/poker_def(Clone)/poker_button
wait 30
expect-panel Lurix.MGamingPanel opened
