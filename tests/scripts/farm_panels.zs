# The farm's panels from the home screen: the task panel's counters and rows, a task started for
# stars (the panel closes and the camera pans), its timer, its speed-up for coins, its completion
# turning the row into the chain's next step, the product pop-up of the crop it unlocked, and the
# harvest dialog collecting the first harvest. The first step of the chain was done before.
# The desktop has no remote configuration: the interstitial setup logs that it has none.
tutorial done
expect-log Tallbeam_Intestitial_Failed
# The hand-made archive names no task that raised the farmhouse: the game mends its level.
expect-log 根据任务同步建筑等级,buildKey=20001
set-archive _nextLevel = 5
set-archive _itemDataList = [{"_key":10001,"_num":1000},{"_key":10002,"_num":5}]
set-archive taskData = {"dynamicDataList":[{"_key":100101,"_isFinished":true,"_uiUnchainedDraw":true,"_uiFinishedDraw":true},{"_key":100102,"_uiUnchainedDraw":true}]}
set-archive buildingData = {"dynamicDataList":[{"_key":20001,"_level":1}]}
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
expect-text Lurix/task_panel_canvas/task_panel(Clone)/frame/content_rect/main_scenario_text = Main tasks
expect-text Lurix/task_panel_canvas/task_panel(Clone)/frame/coin_bg_rect/coin_rect/coin_text = 1,000
expect-text Lurix/task_panel_canvas/task_panel(Clone)/frame/star_bg_rect/star_number_text = 5
expect-text Lurix/task_panel_canvas/task_panel(Clone)/frame/content_rect/task_item_parent_rect/1001/bg_image/content_rect/msg_text = Upgrade the farmhouse (level 2)
expect-text Lurix/task_panel_canvas/task_panel(Clone)/frame/content_rect/task_item_parent_rect/1001/bg_image/content_rect/others_rect/time_slider/time_text = 2m0s
expect-text Lurix/task_panel_canvas/task_panel(Clone)/frame/content_rect/task_item_parent_rect/1001/bg_image/start_button/start_rect/start_text = Start
expect-text Lurix/task_panel_canvas/task_panel(Clone)/frame/content_rect/task_item_parent_rect/1001/bg_image/start_button/start_cost_text = <font="english" material="english-white">2</font>
screenshot task_panel.png
# Start for two stars: the panel closes, the camera pans and the construction runs.
tap Lurix/task_panel_canvas/task_panel(Clone)/frame/content_rect/task_item_parent_rect/1001/bg_image/start_button
wait-panel Lurix.MTaskPanel closed
wait-panel Lurix.MHomePanel opened
wait 30
tap Lurix/home_panel_canvas/home_panel(Clone)/bottom_layout/menu
wait-panel Lurix.MTaskPanel opened
wait 30
expect-text Lurix/task_panel_canvas/task_panel(Clone)/frame/star_bg_rect/star_number_text = 3
expect-text Lurix/task_panel_canvas/task_panel(Clone)/frame/content_rect/task_item_parent_rect/1001/bg_image/finish_button/finish_rect/finish_text = Finish
screenshot task_panel_timer.png
# Finish now for coins: the speed-up panel shows the task and its price.
tap Lurix/task_panel_canvas/task_panel(Clone)/frame/content_rect/task_item_parent_rect/1001/bg_image/finish_button
wait-panel Lurix.MSpeedUpPanel opened
wait 20
expect-text Lurix/speed_up_panel_canvas/speed_up_panel(Clone)/frame/title_text = Speed up
expect-text Lurix/speed_up_panel_canvas/speed_up_panel(Clone)/frame/buttons_rect/confirm_rect/confirm_msg_text = Finish the construction now
expect-text Lurix/speed_up_panel_canvas/speed_up_panel(Clone)/frame/buttons_rect/confirm_rect/confirm_button/confirm_button_content_rect/coin_text = 150
expect-text Lurix/speed_up_panel_canvas/speed_up_panel(Clone)/frame/viewpoint_rect/speed_up_item(Clone)/bg_rect/content_rect/msg_text = Upgrade the farmhouse (level 2)
screenshot speed_up_panel.png
tap Lurix/speed_up_panel_canvas/speed_up_panel(Clone)/frame/buttons_rect/confirm_rect/confirm_button
wait-panel Lurix.MSpeedUpPanel closed
wait-panel Lurix.MHomePanel opened
wait 150
expect-text Lurix/home_panel_canvas/home_panel(Clone)/top_right_layout/coin_bg/coin = 850
# Complete it: the next opening shows the completion, then the chain's next step in place.
tap Lurix/home_panel_canvas/home_panel(Clone)/bottom_layout/menu
wait-panel Lurix.MTaskPanel opened
wait 10
expect-text Lurix/task_panel_canvas/task_panel(Clone)/frame/content_rect/task_item_parent_rect/1001/bg_image/complete_button/complete_rect/complete_text = Complete
tap Lurix/task_panel_canvas/task_panel(Clone)/frame/content_rect/task_item_parent_rect/1001/bg_image/complete_button
wait-panel Lurix.MTaskPanel closed
# The crop the task unlocked announces itself.
wait-panel Lurix.MProductUnlockedPanel opened
wait 20
expect-text Lurix/product_unlocked_panel_canvas/product_unlocked_panel(Clone)/frame/title_text = New crop!
expect-text Lurix/product_unlocked_panel_canvas/product_unlocked_panel(Clone)/frame/content_rect/coin_rect/coin_text = <font="english" material="english-new">30</font>
tap Lurix/product_unlocked_panel_canvas/product_unlocked_panel(Clone)/frame/ok_rect/ok_button
wait-panel Lurix.MProductUnlockedPanel closed
wait-panel Lurix.MHomePanel opened
wait 30
tap Lurix/home_panel_canvas/home_panel(Clone)/bottom_layout/menu
wait-panel Lurix.MTaskPanel opened
wait 200
expect-text Lurix/task_panel_canvas/task_panel(Clone)/frame/content_rect/task_item_parent_rect/1001/bg_image/content_rect/msg_text = Upgrade the farmhouse (level 3)
expect-text Lurix/task_panel_canvas/task_panel(Clone)/frame/content_rect/task_item_parent_rect/1001/bg_image/start_button/start_cost_text = <font="english" material="english-white">3</font>
back
wait-panel Lurix.MTaskPanel closed
wait-panel Lurix.MHomePanel opened
wait 60
# The first harvest comes ripe: collect it.
tap Lurix/home_panel_canvas/home_panel(Clone)/bottom_layout/doredoz_layout/doredoz
wait-panel Lurix.MDoredozPanel opened
wait 30
expect-text Lurix/doredoz_panel_canvas/doredoz_panel(Clone)/frame/title_text = Harvest ready!
expect-text Lurix/doredoz_panel_canvas/doredoz_panel(Clone)/frame/income_label_text = Coins per harvest
expect-text Lurix/doredoz_panel_canvas/doredoz_panel(Clone)/frame/income_rect/income_text = <font="english" material="english-new">1</font><font="english" material="english-new">,</font><font="english" material="english-new">030</font>
expect-text Lurix/doredoz_panel_canvas/doredoz_panel(Clone)/frame/collect_rect/collect_button/collect_text = Collect
screenshot harvest_dialog.png
# Its basket opens the products list, whose close button closes it back to the dialog (a ripe
# harvest's dialog shows no close button: it is left by collecting).
press Lurix/doredoz_panel_canvas/doredoz_panel(Clone)/frame/basket_button
wait-panel Lurix.MProductsListPanel opened
wait 30
screenshot products_list.png
press Lurix/products_list_panel_canvas/products_list_panel(Clone)/frame/close_button
wait-panel Lurix.MProductsListPanel closed
wait 10
expect-panel Lurix.MDoredozPanel opened
tap Lurix/doredoz_panel_canvas/doredoz_panel(Clone)/frame/collect_rect/collect_button
wait-panel Lurix.MDoredozPanel closed
wait-panel Lurix.MHomePanel opened
wait 30
wait 150
expect-text Lurix/home_panel_canvas/home_panel(Clone)/top_right_layout/coin_bg/coin = 1,880
