# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Zuvaltrin authors

# The releases of NEWS.md for the metainfo and for the Debian changelog. A
# release opens with "## <version> — <YYYY-MM-DD>"; each "- " line opens one
# point and indented lines continue it. A release known only by its year
# stays in NEWS.md alone: both formats want the day.

# Day of the week of a date, "Mon" to "Sun" (Zeller's congruence).
function(zv_weekday year month day out)
  if(month LESS 3)
    math(EXPR month "${month} + 12")
    math(EXPR year "${year} - 1")
  endif()
  math(EXPR k "${year} % 100")
  math(EXPR j "${year} / 100")
  math(EXPR h "(${day} + (13 * (${month} + 1)) / 5 + ${k} + ${k} / 4 + ${j} / 4 + 5 * ${j}) % 7")
  set(names Sat Sun Mon Tue Wed Thu Fri)
  list(GET names ${h} name)
  set(${out} ${name} PARENT_SCOPE)
endfunction()

# `text` broken into lines of at most 78 characters, each after `first` or
# `next`; its semicolons come as marks.
function(zv_wrap text first next out)
  string(REPLACE " " ";" words "${text}")
  set(result "")
  set(line "${first}")
  set(fresh TRUE)
  foreach(word IN LISTS words)
    # A semicolon's mark counts as the one character it stands for.
    string(REPLACE "<zv-semicolon>" ";" measured "${line} ${word}")
    string(LENGTH "${measured}" length)
    if(NOT fresh AND length GREATER 78)
      string(APPEND result "${line}\n")
      set(line "${next}${word}")
    elseif(fresh)
      set(line "${line}${word}")
    else()
      set(line "${line} ${word}")
    endif()
    set(fresh FALSE)
  endforeach()
  string(REPLACE "<zv-semicolon>" ";" result "${result}${line}\n")
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# Fills `out_releases` with the <release> elements of the metainfo, newest
# first, `out_changelog` with a Debian changelog signed by `maintainer`.
function(zv_news_releases news maintainer out_releases out_changelog)
  # Semicolons would split CMake's lists: they travel as a mark.
  file(READ ${news} content)
  string(REPLACE ";" "<zv-semicolon>" content "${content}")
  string(REPLACE "\n" ";" lines "${content}")
  set(releases "")
  set(changelog "")
  set(points "")
  set(version "")
  # A sentinel heading closes the last release.
  list(APPEND lines "## end")
  foreach(line IN LISTS lines)
    if(line MATCHES "^## ")
      if(NOT version STREQUAL "" AND date MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
        set(year ${CMAKE_MATCH_1})
        # Numbers without their leading zero, for the arithmetic.
        math(EXPR month "1${CMAKE_MATCH_2} - 100")
        math(EXPR day "1${CMAKE_MATCH_3} - 100")
        zv_weekday(${year} ${month} ${day} weekday)
        math(EXPR month_index "${month} - 1")
        list(GET zv_month_names ${month_index} month_name)
        string(APPEND releases "    <release version=\"${version}\" date=\"${date}\">\n"
                               "      <description>\n        <ul>\n")
        string(APPEND changelog "zuvaltrin (${version}) unstable; urgency=medium\n\n")
        foreach(point IN LISTS points)
          string(REPLACE "`" "" plain "${point}")
          string(REPLACE "<zv-semicolon>" ";" xml "${plain}")
          string(REPLACE "&" "&amp;" xml "${xml}")
          string(REPLACE "<" "&lt;" xml "${xml}")
          string(REPLACE ">" "&gt;" xml "${xml}")
          string(APPEND releases "          <li>${xml}</li>\n")
          zv_wrap("${plain}" "  * " "    " wrapped)
          string(APPEND changelog "${wrapped}")
        endforeach()
        string(APPEND releases "        </ul>\n      </description>\n    </release>\n")
        string(APPEND changelog "\n -- ${maintainer}  ${weekday}, ${day} ${month_name} ${year} 00:00:00 +0000\n\n")
      endif()
      set(points "")
      set(version "")
      set(date "")
      if(line MATCHES "^## ([^ ]+) — (.+)$")
        set(version ${CMAKE_MATCH_1})
        set(date ${CMAKE_MATCH_2})
      endif()
    elseif(line MATCHES "^- (.*)$")
      list(APPEND points "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^  +(.*)$" AND points)
      list(POP_BACK points last)
      list(APPEND points "${last} ${CMAKE_MATCH_1}")
    endif()
  endforeach()
  string(REGEX REPLACE "\n\n$" "\n" changelog "${changelog}")
  set(${out_releases} "${releases}" PARENT_SCOPE)
  set(${out_changelog} "${changelog}" PARENT_SCOPE)
endfunction()

set(zv_month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
