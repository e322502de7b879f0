# Fails when a folder of game/ or engine/ includes a folder it may not. In game/: the base (io, spx,
# shell) includes no screen, the screen folders (battle, frontend, rewards) include only the base,
# and only the layer on top (flow), the built-in player and the game's entry (Game.cpp) see every
# screen. In engine/: each folder includes only folders below it, and folders side by side (platform
# and render, actions and core) include neither of each other. The engine includes no game header
# at all. Run with -DSOURCE_DIR=<the source tree>.
cmake_minimum_required(VERSION 3.20)

set(game_io "")
set(game_spx io)
set(game_shell io spx)
set(game_battle io spx shell)
set(game_frontend io spx shell)
set(game_rewards io spx shell)
set(game_flow io spx shell battle frontend rewards)
set(game_autoplay io spx shell battle frontend rewards)
set(game_folders io spx shell battle frontend rewards flow autoplay)

# Listed bottom up, in the order the engine's libraries link.
set(engine_base "")
set(engine_files base)
set(engine_platform base files)
set(engine_render base files)
set(engine_assets base files render)
set(engine_input base)
set(engine_scene base files render assets input)
set(engine_actions base files render assets input scene)
set(engine_core base files render assets input scene)
set(engine_controls base files render assets input scene core)
set(engine_host base files platform render assets input scene actions core controls)
set(engine_folders base files platform render assets input scene actions core controls host)

set(faults "")

# check_tree(TREE): every folder of TREE/ has a row (a new folder states what it may include), and
# every "TREE/<folder>/" include of a file in a folder names that folder or one its row allows.
function(check_tree tree)
  file(GLOB entries LIST_DIRECTORIES true RELATIVE ${SOURCE_DIR}/${tree} ${SOURCE_DIR}/${tree}/*)
  foreach(entry IN LISTS entries)
    if(IS_DIRECTORY ${SOURCE_DIR}/${tree}/${entry} AND NOT entry IN_LIST ${tree}_folders)
      string(APPEND faults "${tree}/${entry}/ has no row in cmake/CheckLayers.cmake\n")
    endif()
  endforeach()
  foreach(folder IN LISTS ${tree}_folders)
    file(GLOB_RECURSE sources ${SOURCE_DIR}/${tree}/${folder}/*.h ${SOURCE_DIR}/${tree}/${folder}/*.inl
         ${SOURCE_DIR}/${tree}/${folder}/*.cpp)
    foreach(path IN LISTS sources)
      file(STRINGS ${path} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"${tree}/")
      foreach(line IN LISTS lines)
        string(REGEX MATCH "\"${tree}/([^/\"]+)/" found "${line}")
        set(target ${CMAKE_MATCH_1})
        if(NOT target OR target STREQUAL folder OR target IN_LIST ${tree}_${folder})
          continue()
        endif()
        file(RELATIVE_PATH shown ${SOURCE_DIR} ${path})
        string(STRIP "${line}" line)
        string(APPEND faults "${shown}: ${line}\n")
      endforeach()
    endforeach()
  endforeach()
  set(faults "${faults}" PARENT_SCOPE)
endfunction()

check_tree(game)
check_tree(engine)

file(GLOB_RECURSE engine_sources ${SOURCE_DIR}/engine/*.h ${SOURCE_DIR}/engine/*.inl ${SOURCE_DIR}/engine/*.cpp)
foreach(path IN LISTS engine_sources)
  file(STRINGS ${path} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"game/")
  foreach(line IN LISTS lines)
    file(RELATIVE_PATH shown ${SOURCE_DIR} ${path})
    string(STRIP "${line}" line)
    string(APPEND faults "${shown}: ${line}\n")
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Includes against the layers:\n${faults}")
endif()
message(STATUS "Every include keeps to the layers")
