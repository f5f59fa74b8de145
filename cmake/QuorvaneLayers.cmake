# The libraries form layers; a library links only the layers below its own:
#
#   store (Qt Core, Qt Sql, QDjango)
#   export, grid                       (grid may use export)
#   scales, map, scenarios, sheets
#   results
#   charts, finance, projectfile
#   app
#
# quorvane_check_layers() walks the link libraries of every library (and of the
# store's test fixture) transitively and stops the configuration when a library
# reaches one of a layer above its own, reaches itself, or when the store side
# reaches a Qt module other than Core and Sql.

set(QUORVANE_LAYERS
  "store store_test_fixture"
  "export biff grid"
  "scales map scenarios sheets"
  "results"
  "charts finance projectfile"
  "app")

# The index of the layer of <target> in <out>, -1 when it is in none.
function(quorvane_layer_of target out)
  set(found -1)
  set(index 0)
  foreach(members ${QUORVANE_LAYERS})
    string(REPLACE " " ";" members "${members}")
    if(target IN_LIST members)
      set(found ${index})
    endif()
    math(EXPR index "${index} + 1")
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Qt modules the bottom layer may reach.
set(QUORVANE_STORE_QT Qt5::Core Qt5::Sql)

# The targets that <target> links, directly or through others, in <out>.
function(quorvane_link_closure target out)
  set(seen "")
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue current)
    if(NOT TARGET ${current})
      continue()
    endif()
    get_target_property(aliased ${current} ALIASED_TARGET)
    if(aliased)
      set(current ${aliased})
    endif()
    set(links "")
    get_target_property(type ${current} TYPE)
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      if(type STREQUAL "INTERFACE_LIBRARY" AND property STREQUAL "LINK_LIBRARIES")
        continue()
      endif()
      get_target_property(values ${current} ${property})
      if(values)
        list(APPEND links ${values})
      endif()
    endforeach()
    foreach(link ${links})
      # A private link of a static library reads $<LINK_ONLY:name>.
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      if(link MATCHES "^\\$<" OR NOT TARGET ${link})
        continue()
      endif()
      get_target_property(link_aliased ${link} ALIASED_TARGET)
      if(link_aliased)
        set(link ${link_aliased})
      endif()
      if(NOT link IN_LIST seen)
        list(APPEND seen ${link})
        list(APPEND queue ${link})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(quorvane_check_layers)
  set(problems "")
  list(LENGTH QUORVANE_LAYERS count)
  math(EXPR last "${count} - 1")
  foreach(level RANGE ${last})
    list(GET QUORVANE_LAYERS ${level} members)
    string(REPLACE " " ";" members "${members}")
    # What this layer may reach: its own members and every layer below.
    set(allowed "")
    foreach(below RANGE ${level})
      list(GET QUORVANE_LAYERS ${below} names)
      string(REPLACE " " ";" names "${names}")
      list(APPEND allowed ${names})
    endforeach()
    # Everything above, for the error message.
    set(higher "")
    if(level LESS last)
      math(EXPR next "${level} + 1")
      foreach(above RANGE ${next} ${last})
        list(GET QUORVANE_LAYERS ${above} names)
        string(REPLACE " " ";" names "${names}")
        list(APPEND higher ${names})
      endforeach()
    endif()
    foreach(lib ${members})
      if(NOT TARGET ${lib})
        continue()
      endif()
      quorvane_link_closure(${lib} reached)
      foreach(other ${reached})
        if(other IN_LIST higher)
          list(APPEND problems "${lib} links ${other}, a library of a higher layer")
        elseif(other STREQUAL lib)
          list(APPEND problems "${lib} links itself through its own links (a cycle)")
        elseif(level EQUAL 0 AND other MATCHES "^Qt5::" AND NOT other IN_LIST QUORVANE_STORE_QT)
          list(APPEND problems "${lib} links ${other}: the store uses Qt Core and Qt Sql only")
        endif()
      endforeach()
    endforeach()
  endforeach()
  if(problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "Library layers broken:\n  ${text}\n"
                        "Move the helper down a layer or reach the upper code through an interface.")
  endif()
endfunction()
