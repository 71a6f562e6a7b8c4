# The layer check (tools/checks/layers.py): no include under src/ or tests/ reaches a higher layer (engine <
# game/rules < game/presentation < game/scenes < app/tools); and its own tests on small violating trees.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  add_test(NAME checks.Layers COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/checks/layers.py
                                      ${CMAKE_SOURCE_DIR})
  add_test(NAME checks.LayersSelfTest COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/checks/test_layers.py)
  set_tests_properties(checks.Layers checks.LayersSelfTest PROPERTIES TIMEOUT 60 LABELS checks)
endif()
