# A new player's first board: the cards are dealt and the in-play screen comes in; its menu folds
# out; the back key does nothing on the first level; a tap on a card reaches it.
# The desktop has no remote configuration: the interstitial setup logs that it has none.
expect-log Tallbeam_Intestitial_Failed
wait-panel Lurix.MPlayPanel opened 900
wait-panel Lurix.MGamingPanel opened 900
wait 60
tap Lurix/gaming_panel_canvas/gaming_panel(Clone)/menu_area/menu_button
wait 30
back
wait 10
expect-panel Lurix.MGameExitPanel closed
tap Lurix/mplay_panel_canvas/mplay_panel(Clone)/poker_parent/poker_def(Clone)/poker_button
wait 30
expect-panel Lurix.MGamingPanel opened
