# Fails when a folder of game/ includes a folder it may not: the base (io, spx, shell) includes no
# screen, the screen folders (battle, frontend, rewards) include only the base, and only the layer
# on top (flow), the built-in player and the game's entry (Game.cpp) see every screen. The engine
# includes no game header at all. Run with -DSOURCE_DIR=<the source tree>.
cmake_minimum_required(VERSION 3.20)


set(allowed_io "")
set(allowed_spx io)
set(allowed_shell io spx)
set(allowed_battle io spx shell)
set(allowed_frontend io spx shell)
set(allowed_rewards io spx shell)
set(allowed_flow io spx shell battle frontend rewards)
set(allowed_autoplay io spx shell battle frontend rewards)
set(known_folders io spx shell battle frontend rewards flow autoplay)

set(faults "")

# Every folder of game/ must have a row: a new folder states what it may include.
file(GLOB entries LIST_DIRECTORIES true RELATIVE ${SOURCE_DIR}/game ${SOURCE_DIR}/game/*)
foreach(entry IN LISTS entries)
  if(IS_DIRECTORY ${SOURCE_DIR}/game/${entry} AND NOT entry IN_LIST known_folders)
    string(APPEND faults "game/${entry}/ has no row in cmake/CheckLayers.cmake\n")
  endif()
endforeach()

# check_includes(FILE ALLOWED...): every "game/<folder>/" include of FILE names an allowed folder.
function(check_includes path folder)
  file(STRINGS ${path} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"game/")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "\"game/([^/\"]+)/" found "${line}")
    set(target ${CMAKE_MATCH_1})
    if(NOT target OR target STREQUAL folder)
      continue()
    endif()
    if(NOT target IN_LIST ARGN)
      file(RELATIVE_PATH shown ${SOURCE_DIR} ${path})
      string(STRIP "${line}" line)
      string(APPEND faults "${shown}: ${line}\n")
    endif()
  endforeach()
  set(faults "${faults}" PARENT_SCOPE)
endfunction()

foreach(folder IN LISTS known_folders)
  file(GLOB_RECURSE sources ${SOURCE_DIR}/game/${folder}/*.h ${SOURCE_DIR}/game/${folder}/*.cpp)
  foreach(path IN LISTS sources)
    check_includes(${path} ${folder} ${allowed_${folder}})
  endforeach()
endforeach()

file(GLOB_RECURSE engine_sources ${SOURCE_DIR}/engine/*.h ${SOURCE_DIR}/engine/*.cpp)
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
