# Who the program is, derived from project(): the version as the program's fields write
# it (1.00.0003), the product line (Kwarvex v1.00PL), the copyright and the application
# id. Everything that names them is configured from here: the header below, the Windows
# version block, the desktop entry and the AppStream file.
string(LENGTH "${PROJECT_VERSION_MINOR}" minor_length)
string(LENGTH "${PROJECT_VERSION_TWEAK}" tweak_length)
math(EXPR minor_pad "2 - ${minor_length}")
math(EXPR tweak_pad "4 - ${tweak_length}")
string(REPEAT "0" ${minor_pad} minor_zeros)
string(REPEAT "0" ${tweak_pad} tweak_zeros)
set(KWARVEX_MINOR_TEXT "${PROJECT_VERSION_MAJOR}.${minor_zeros}${PROJECT_VERSION_MINOR}")
set(KWARVEX_VERSION_TEXT "${KWARVEX_MINOR_TEXT}.${tweak_zeros}${PROJECT_VERSION_TWEAK}")
set(KWARVEX_PRODUCT "Kwarvex v${KWARVEX_MINOR_TEXT}PL")
string(REPLACE " " "_" KWARVEX_MAIL_SUBJECT "${KWARVEX_PRODUCT}")
set(KWARVEX_AUTHOR "Autorzy programu Kwarvex")
set(KWARVEX_COPYRIGHT "Copyright © 2000 ${KWARVEX_AUTHOR}")
set(KWARVEX_RIGHTS "Wszelkie prawa zastrzeżone. Program jest freeware.")
set(KWARVEX_CONTACT kwarvex@example.org)
set(KWARVEX_APP_ID org.example.kwarvex)
set(KWARVEX_RELEASE_DATE 2000-01-01)

configure_file(${CMAKE_CURRENT_LIST_DIR}/identity.hpp.in
    ${PROJECT_BINARY_DIR}/generated/kwarvex/identity.hpp @ONLY)
# The same, for the packaging scripts.
file(WRITE ${PROJECT_BINARY_DIR}/identity.env
    "version=${PROJECT_VERSION}\npublisher=\"${KWARVEX_AUTHOR}\"\ncontact=${KWARVEX_CONTACT}\n")
add_library(kwarvex_identity INTERFACE)
target_include_directories(kwarvex_identity INTERFACE ${PROJECT_BINARY_DIR}/generated)
