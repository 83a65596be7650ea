# Run with the store capped (ZUVU_STORE_PAGE_LIMIT, a full disk): the game plays on, the failed
# save is logged once, and the run exits 1 because its last save failed.
wait 30
set-archive _nextLevel = 2
wait 10
set-archive _nextLevel = 3
wait 10
expect-archive _nextLevel = 3
