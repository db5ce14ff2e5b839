# Programs find everything that they read in resources/, beside bin/.
set(ZENTARA_RESOURCES ${CMAKE_BINARY_DIR}/resources)
file(MAKE_DIRECTORY ${ZENTARA_RESOURCES}/fonts)
foreach(folder shaders assets data)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${ZENTARA_RESOURCES}/${folder} SYMBOLIC)
endforeach()

foreach(font Inter-Regular.otf Inter-SemiBold.otf MaterialIcons-Regular.ttf NotoSans-Regular.ttf
             NotoSansArabic-Regular.ttf NotoSansHebrew-Regular.ttf NotoSansMath-Regular.ttf
             NotoSansSymbols-Regular.ttf NotoSansSymbols2-Regular.ttf)
    find_file(FONT_${font} ${font} REQUIRED PATHS /usr/share/fonts /usr/local/share/fonts
              PATH_SUFFIXES opentype/inter truetype/noto truetype/material-design-icons-iconfont)
    file(CREATE_LINK ${FONT_${font}} ${ZENTARA_RESOURCES}/fonts/${font} SYMBOLIC)
endforeach()
