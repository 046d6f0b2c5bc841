# The real program under Wine, end to end: each test makes its own 32-bit
# prefix on its own X display and drives the program with the test driver
# built beside it.
find_program(VELMORA_WINE wine)
find_program(VELMORA_XVFB Xvfb)
if(NOT VELMORA_WINE OR NOT VELMORA_XVFB)
  message(FATAL_ERROR "the Wine tests need wine and Xvfb: scripts/install-deps.sh installs them")
endif()
set(VELMORA_DRIVER_EXE ${VELMORA_WINDOWS_BUILD_DIR}/velmora_test_driver.exe)

# name, then the script and its arguments
set(VELMORA_WINE_TESTS
  "unattended.nt|wine_unattended.sh|nt"
  "unattended.9x|wine_unattended.sh|9x"
  "unattended.win11|wine_unattended.sh|win11"
  "interactive|wine_interactive.sh"
  "window|wine_window.sh"
  "error_box|wine_error_box.sh"
  "faults.report_targets|wine_faults_report_targets.sh"
  "faults.report_names|wine_faults_report_names.sh"
  "faults.registry_types.1|wine_faults_registry_types.sh|1"
  "faults.registry_types.2|wine_faults_registry_types.sh|2"
  "faults.registry_values|wine_faults_registry_values.sh"
  "faults.no_network|wine_faults_no_network.sh"
  "faults.race|wine_faults_race.sh"
  "code_page.1252|wine_code_page.sh"
  "inventory_roundtrip|wine_inventory_roundtrip.sh"
  "inventory_links|wine_inventory_links.sh"
)
foreach(row ${VELMORA_WINE_TESTS})
  string(REPLACE "|" ";" row "${row}")
  list(POP_FRONT row name script)
  add_test(NAME wine.${name} COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/${script} ${row})
  set_tests_properties(wine.${name} PROPERTIES
    LABELS wine
    TIMEOUT 600
    ENVIRONMENT "VELMORA_EXE=${VELMORA_EXE};VELMORA_DRIVER_EXE=${VELMORA_DRIVER_EXE};VELMORA_INVENTORY=$<TARGET_FILE:velmora-inventory>;VELMORA_INVENTORY_EXE=${VELMORA_WINDOWS_BUILD_DIR}/inventory/velmora-inventory.exe;VELMORA_INVENTORY_SAMPLES=$<TARGET_FILE:velmora-inventory-samples>")
endforeach()
