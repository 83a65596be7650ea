# A new player's tutorial, played by tapping only where its steps allow: the overlay opens before
# the first level; in level 1 the hand card, an open desk card and (when nothing fits) the stock
# are shown, then the win panel's star; at home the task list, the farmhouse's task and the play
# button; in level 2 the stock when nothing fits; after it the task list again and a task that
# needs more stars, which leads to level 3 with its king, combos and the stock. A tap outside a
# step's hole does nothing. The design events come at their moments; with every step archived
# the next launch opens no overlay.
# The desktop has no remote configuration: the interstitial setup logs that it has none.
expect-log Tallbeam_Intestitial_Failed
wait-panel Lurix.MGuidePanel opened 900
expect-panel Lurix.MHomePanel closed
expect-design Tutorial:Step01_StartGame:001_Start_Game
wait-panel Lurix.MGamingPanel opened 900
expect-design Tutorial:Step02_EnterGame:002_Enter_Sence_01_Battle
# Level 1: the hand card, then an open desk card; any tap goes on to the game.
wait-guide 10001
expect-design Tutorial:Step03_Level01:003_Deal_Level_01
expect-text Lurix/guide_panel_canvas/guide_panel(Clone)/tips_rect/bubble_rect/top_bubble_rect/top_label = This is your card. Take desk cards one higher or one lower than it.
tap-card hand
wait-guide 10002
expect-design Tutorial:Step03_Level01:004_Tutorial_001_Hands
wait 30
screenshot tutorial_card_step.png
tap-card 3
wait 30
expect-design Tutorial:Step03_Level01:005_Tutorial_002_Hands
play-level greedy 7 win
expect-design Tutorial:Step03_Level01:006_Collect_Card_001
expect-design Tutorial:Step03_Level01:017_Collect_Card_012
# The win panel: once the coins have flown, only the star takes the tap.
wait-panel Lurix.MBalanceWinPanel opened
wait 300
press Lurix/balance_win_panel_canvas/balance_win_panel(Clone)/coin_button_area/get_button
wait-guide 10006
expect-shown Lurix/guide_panel_canvas/guide_panel(Clone)/tips_rect/hand_image
tap Lurix/balance_win_panel_canvas/balance_win_panel(Clone)/medal
expect-design Tutorial:Step03_Level01:018_Tutorial_003_Star
wait-panel Lurix.MHomePanel opened 900
expect-design Tutorial:Step03_Level01:019_Complete_Level_01
expect-design Tutorial:Step04_Task01:020_Enter_Sence_02_Home
# Home: the task list. The play button lies outside the hole: its tap does nothing.
wait-guide 10020 900
wait 30
screenshot tutorial_ui_step.png
tap Lurix/home_panel_canvas/home_panel(Clone)/play
wait 60
expect-panel Lurix.MGameEntryPanel closed
wait-guide 10020
tap Lurix/home_panel_canvas/home_panel(Clone)/bottom_layout/menu
expect-design Tutorial:Step04_Task01:021_Tutorial_004_Task
wait-panel Lurix.MTaskPanel opened
wait-guide 10025
tap Lurix/task_panel_canvas/task_panel(Clone)/frame/content_rect/task_item_parent_rect/1001/bg_image/start_button
expect-design Tutorial:Step04_Task01:022_Tutorial_005_Task
wait-panel Lurix.MTaskPanel closed
expect-archive _nextLevel = 2
# The play button, pointed at by the arrow, into level 2.
wait-guide 10030 900
expect-shown Lurix/guide_panel_canvas/guide_panel(Clone)/tips_rect/arrow_revolve_rect/arrow_move_image
tap Lurix/home_panel_canvas/home_panel(Clone)/play
expect-design Tutorial:Step04_Task01:023_Click_01_Play_Game
wait-panel Lurix.MGameEntryPanel opened
wait 30
press Lurix/game_entry_panel_canvas/game_entry_panel(Clone)/frame/play_button
expect-design Tutorial:Step04_Task01:024_Click_02_Start_Game
wait-panel Lurix.MGamingPanel opened 900
expect-design Tutorial:Step05_Level02:026_Enter_Sence_03_Battle
wait 60
play-level greedy 3 win
expect-design Tutorial:Step05_Level02:027_Deal_Level_02
wait-panel Lurix.MBalanceWinPanel opened
wait 300
press Lurix/balance_win_panel_canvas/balance_win_panel(Clone)/coin_button_area/get_button
wait 200
press Lurix/balance_win_panel_canvas/balance_win_panel(Clone)/surface_button
wait-panel Lurix.MHomePanel opened 900
expect-design Tutorial:Step05_Level02:037_Complete_Level_02
expect-design Tutorial:Step06_Task02:038_Enter_Sence_04_Home
# The second task needs two stars: its tap leads to the dialog that sends the player to play.
wait-guide 10021 900
tap Lurix/home_panel_canvas/home_panel(Clone)/bottom_layout/menu
expect-design Tutorial:Step06_Task02:039_Tutorial_006_Task
wait-panel Lurix.MTaskPanel opened
wait-guide 10026
tap Lurix/task_panel_canvas/task_panel(Clone)/frame/content_rect/task_item_parent_rect/1001/bg_image/start_button
expect-design Tutorial:Step06_Task02:040_Tutorial_007_Task
wait-panel Lurix.MNotEnouchStarsPanel opened
wait 30
press Lurix/not_enough_stars_panel_canvas/not_enough_stars_panel(Clone)/frame/confirm_button
expect-design Tutorial:Step06_Task02:043_Click_06_Play_Now
wait-panel Lurix.MGameEntryPanel opened
wait 30
press Lurix/game_entry_panel_canvas/game_entry_panel(Clone)/frame/play_button
expect-design Tutorial:Step06_Task02:042_Click_05_Start_Game
wait-panel Lurix.MGamingPanel opened 900
expect-design Tutorial:Step07_Level03:044_Enter_Sence_05_Battle
# Level 3: the king, then combos.
wait-guide 10031
expect-design Tutorial:Step07_Level03:045_Deal_Level_03
tap-card hand
wait-guide 10013
tap-card hand
expect-design Tutorial:Step07_Level03:046_Tutorial_008_Combo
wait 30
play-level greedy 3 win
wait-panel Lurix.MBalanceWinPanel opened
wait 300
press Lurix/balance_win_panel_canvas/balance_win_panel(Clone)/coin_button_area/get_button
wait 200
press Lurix/balance_win_panel_canvas/balance_win_panel(Clone)/surface_button
wait-panel Lurix.MHomePanel opened 900
expect-design Tutorial:Step07_Level03:065_Complete_Level_03
expect-design Tutorial:Step08_Task03:066_Enter_Sence_06_Home
wait 120
wait-guide none
# Every step is archived: the next launch goes home without the overlay.
relaunch
wait-panel Lurix.MHomePanel opened 900
wait 120
expect-panel Lurix.MGuidePanel closed
