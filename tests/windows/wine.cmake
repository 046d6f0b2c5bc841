# The real program under Wine, end to end: each test makes its own 32-bit
# prefix on its own X display and drives the program with the test driver
# built beside it, under Xvfb with openbox as the window manager.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
set(VELMORA_WINE_TOOLS_MISSING)
foreach(tool wine Xvfb openbox xprop)
  string(TOUPPER ${tool} name)
  find_program(VELMORA_${name} ${tool})
  if(NOT VELMORA_${name})
    list(APPEND VELMORA_WINE_TOOLS_MISSING ${tool})
  endif()
endforeach()
if(VELMORA_WINE_TOOLS_MISSING)
  list(JOIN VELMORA_WINE_TOOLS_MISSING ", " missing)
  message(WARNING "the Wine tests are left out: ${missing} not found (scripts/install-deps.sh installs them)")
  return()
endif()
set(VELMORA_DRIVER_EXE ${VELMORA_WINDOWS_BUILD_DIR}/velmora_test_driver.exe)

# name, then the script and its arguments
set(VELMORA_WINE_TESTS
  "unattended.nt|wine_unattended.sh|nt"
  "unattended.9x|wine_unattended.sh|9x"
  "unattended.win11|wine_unattended.sh|win11"
  "interactive|wine_interactive.sh"
  "window|wine_window_layout.sh"
  "error_box|wine_error_box.sh"
  "faults.report_targets|wine_faults_report_targets.sh"
  "faults.report_names|wine_faults_report_names.sh"
  "faults.registry_types.1|wine_faults_registry_types.sh|1"
  "faults.registry_types.2|wine_faults_registry_types.sh|2"
  "faults.registry_values|wine_faults_registry_values.sh"
  "faults.no_network|wine_faults_no_network.sh"
  "faults.race|wine_faults_race.sh"
  "faults.hostile_names|wine_faults_hostile_names.sh"
  "faults.device_names|wine_faults_device_names.sh"
  "faults.deep_folders|wine_faults_deep_folders.sh"
  "faults.no_sockets|wine_faults_no_sockets.sh"
  "faults.lost_share|wine_faults_lost_share.sh"
  "faults.power_cut|wine_faults_power_cut.sh"
  "faults.stray_temporaries|wine_faults_stray_temporaries.sh"
  "faults.full_disk_save.nt|wine_faults_full_disk_save.sh|winxp"
  "faults.full_disk_save.9x|wine_faults_full_disk_save.sh|win98"
  "code_page.1252|wine_code_page.sh"
  "inventory_roundtrip|wine_inventory_roundtrip.sh"
  "inventory_links|wine_inventory_links.sh"
  "smb_share|wine_smb_share.sh"
  "inventory_hostile|wine_inventory_hostile.sh"
  "inventory_device_outputs|wine_inventory_device_outputs.sh"
  "logon_script.ru|wine_logon_script.sh|ru"
  "logon_script.us|wine_logon_script.sh|us"
  "logon_script.iso|wine_logon_script.sh|iso"
  "logon_script.short_year|wine_logon_script.sh|short"
  "inventory_windows|wine_inventory_windows.sh"
)
foreach(row ${VELMORA_WINE_TESTS})
  string(REPLACE "|" ";" row "${row}")
  list(POP_FRONT row name script)
  add_test(NAME wine.${name} COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/${script} ${row})
  set_tests_properties(wine.${name} PROPERTIES
    LABELS wine
    TIMEOUT 600
    # what the machine can't give (root, loop devices, FUSE, namespaces)
    SKIP_RETURN_CODE 77
    ENVIRONMENT "VELMORA_EXE=${VELMORA_EXE};VELMORA_DRIVER_EXE=${VELMORA_DRIVER_EXE};VELMORA_INVENTORY=$<TARGET_FILE:velmora-inventory>;VELMORA_INVENTORY_EXE=${VELMORA_WINDOWS_BUILD_DIR}/inventory/velmora-inventory.exe;VELMORA_INVENTORY_SAMPLES=$<TARGET_FILE:velmora-inventory-samples>;VELMORA_HELD_SHARE=${VELMORA_HELD_SHARE};VELMORA_PYTHON=${Python3_EXECUTABLE};VELMORA_FAKE_MEMORY=${VELMORA_FAKE_MEMORY};VELMORA_LOGON_SCRIPT=${VELMORA_WINDOWS_BUILD_DIR}/logon.bat")
endforeach()
