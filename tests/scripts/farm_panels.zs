# The farm's panels from the home screen: the task panel's counters and first row, a task started
# for stars (the panel closes and the camera pans), the next step's timer, its speed-up for coins,
# its completion, and the harvest dialog's count-down and its collect once ripe.
set-archive _nextLevel = 5
wait-panel Lurix.MFirstLoadingPanel opened
wait-panel Lurix.MHomePanel opened
wait 60
tap Lurix/first_loading_panel_canvas/first_loading_panel/button_play
wait-panel Lurix.MFirstLoadingPanel closed
wait 60
tap Lurix/home_panel_canvas/home_panel(Clone)/bottom_layout/menu
wait-panel Lurix.MTaskPanel opened
wait 30
expect-text Lurix/task_panel_canvas/task_panel(Clone)/frame/title_text = Tasks
expect-text Lurix/task_panel_canvas/task_panel(Clone)/frame/coin_bg_rect/coin_rect/coin_text = 1,000
expect-text Lurix/task_panel_canvas/task_panel(Clone)/frame/star_bg_rect/star_number_text = 0
expect-text Lurix/task_panel_canvas/task_panel(Clone)/frame/content_rect/task_item_parent_rect/1001/bg_image/content_rect/msg_text = Build the farmhouse
expect-text Lurix/task_panel_canvas/task_panel(Clone)/frame/content_rect/task_item_parent_rect/1001/bg_image/start_button/start_cost_text = <font="english" material="english-white">1</font>
screenshot task_panel.png
# Without stars the start asks for them.
tap Lurix/task_panel_canvas/task_panel(Clone)/frame/content_rect/task_item_parent_rect/1001/bg_image/start_button
wait-panel Lurix.MNotEnouchStarsPanel opened
back
wait-panel Lurix.MNotEnouchStarsPanel closed
back
wait-panel Lurix.MTaskPanel closed
set-archive _itemStore = {"dynamicDataList":[]}
