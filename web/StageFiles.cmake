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
foreach(page index.html)
  file(COPY "${SOURCE}/web/${page}" DESTINATION "${OUT}")
endforeach()
file(TOUCH "${STAGE}/stamp")
