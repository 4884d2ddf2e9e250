# Lays out the files the browser build packs and serves (cmake -P, from web/CMakeLists.txt):
#   STAGE/assets   the game's assets; settings.json's remote configuration is the page's config.json
#   STAGE/fonts    the fonts the game draws with, from Debian's font packages
#   OUT/           index.html, page files, config.json

file(REMOVE_RECURSE "${STAGE}/assets" "${STAGE}/fonts")
file(MAKE_DIRECTORY "${STAGE}/fonts" "${OUT}")
file(COPY "${SOURCE}/assets/" DESTINATION "${STAGE}/assets")
file(READ "${SOURCE}/assets/settings.json" settings)
string(REGEX REPLACE "\"remoteConfigUrl\": *\"[^\"]*\"" "\"remoteConfigUrl\": \"config.json\"" settings "${settings}")
file(WRITE "${STAGE}/assets/settings.json" "${settings}")

foreach(font
    /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
    /usr/share/fonts/opentype/ebgaramond/EBGaramond12-Regular.otf
    /usr/share/fonts/opentype/ebgaramond/EBGaramond12-Bold.otf)
  if(NOT EXISTS "${font}")
    message(FATAL_ERROR "${font} is missing: scripts/setup_web.sh installs the font packages")
  endif()
  file(COPY "${font}" DESTINATION "${STAGE}/fonts")
endforeach()

file(COPY "${SOURCE}/assets/remote_config.json" DESTINATION "${OUT}")
file(RENAME "${OUT}/remote_config.json" "${OUT}/config.json")
foreach(page index.html manifest.webmanifest sw.js)
  file(COPY "${SOURCE}/web/${page}" DESTINATION "${OUT}")
endforeach()

# The home-screen icon: the castle of the mission art on the night colour, as SVG and as the
# two PNG sizes installers ask for.
file(READ "${SOURCE}/assets/art/mission-castle.svg" castle)
string(FIND "${castle}" ">" head_end)
string(SUBSTRING "${castle}" 0 ${head_end} head)
string(SUBSTRING "${castle}" ${head_end} -1 body)
string(REGEX REPLACE " width=\"[0-9.]+\" height=\"[0-9.]+\"" " x=\"64\" y=\"64\" width=\"384\" height=\"384\"" head "${head}")
set(castle "${head}${body}")
file(WRITE "${OUT}/icon.svg" "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"512\" height=\"512\" viewBox=\"0 0 512 512\">\n"
  "<rect width=\"512\" height=\"512\" fill=\"#1f1b3a\"/>\n${castle}</svg>\n")
find_program(RSVG rsvg-convert REQUIRED)
foreach(size 192 512)
  execute_process(COMMAND ${RSVG} -w ${size} -h ${size} -o "${OUT}/icon-${size}.png" "${OUT}/icon.svg"
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "cannot draw the ${size} px icon")
  endif()
endforeach()
file(TOUCH "${STAGE}/stamp")
