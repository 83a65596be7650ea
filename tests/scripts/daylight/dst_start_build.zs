# The farmhouse's two-minute second step started from its tip (the first step built for a star).
tutorial done
expect-log Tallbeam_Intestitial_Failed
set-archive _nextLevel = 5
set-archive _itemDataList = [{"_key":10001,"_num":1000},{"_key":10002,"_num":10}]
set-archive taskData = {"dynamicDataList":[{"_key":100101,"_uiUnchainedDraw":true},{"_key":102502,"_isFinished":true,"_uiUnchainedDraw":true,"_uiFinishedDraw":true}]}
set-archive buildingData = {"dynamicDataList":[{"_key":20001,"_level":0,"_triggerTaskKey":100101,"_costStars":1}]}
wait-panel Lurix.MFirstLoadingPanel opened
wait-panel Lurix.MHomePanel opened
wait 60
tap Lurix/first_loading_panel_canvas/first_loading_panel/button_play
wait-panel Lurix.MFirstLoadingPanel closed
wait 60
expect-archive _previousMainScene = 10001
wait 30
tap Lurix/scene_info_panel_canvas/scene_info_panel(Clone)/20001/start_node_button
wait 400
tap Lurix/scene_info_panel_canvas/scene_info_panel(Clone)/20001/start_node_button
wait 180
expect-shown Lurix/scene_info_panel_canvas/scene_info_panel(Clone)/20001/doing_node_button
