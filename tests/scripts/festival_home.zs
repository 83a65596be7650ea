# A player past main level 10 meets the Festival: the launch's first look starts its seven-day
# cycle with the first chapter's missions, and the home screen shows its icon (the Monthly event,
# switched off, shows none).
# The desktop has no remote configuration: the interstitial setup logs that it has none.
tutorial done
expect-log Tallbeam_Intestitial_Failed
set-archive _nextLevel = 12
# Offered the seven-day login before: the launch's pop-ups leave the home screen up.
set-archive _sevenDayLoginIsOpend = true
wait-panel Lurix.MFirstLoadingPanel opened
wait-panel Lurix.MHomePanel opened
wait 60
tap Lurix/first_loading_panel_canvas/first_loading_panel/button_play
wait-panel Lurix.MFirstLoadingPanel closed
wait 60
expect-shown Lurix/home_panel_canvas/home_panel(Clone)/left_layout/festival_icon
expect-hidden Lurix/home_panel_canvas/home_panel(Clone)/left_layout/monthly_icon
expect-archive _festivalOpenDays = 7
expect-archive _festivalCurLevel = 1
expect-archive _isNewTask = true
expect-archive festivalTaskData = {"dynamicDataList":[{"_key":101,"_isDoing":true,"_isFinished":false,"_isCompleted":false},{"_key":102,"_isDoing":true,"_isFinished":false,"_isCompleted":false},{"_key":103,"_isDoing":true,"_isFinished":false,"_isCompleted":false}]}
screenshot festival_home.png
