# SPDX-License-Identifier: MIT
# Fills the three families' recipes into recipes/ of the build folder:
# debian/, the spec and the PKGBUILD, their changelogs from NEWS.md (dated
# by its headings, so that a commit gives the same bytes), debian/copyright
# from LICENSE. tools/dist.sh puts debian/ and the spec into the tarball.
set(recipes ${CMAKE_BINARY_DIR}/recipes)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS packaging/changelog.sh
             packaging/debian/rules packaging/debian/source/format)
execute_process(COMMAND date -u -d "${DAYLIST_RELEASE_TIME}" +%s OUTPUT_VARIABLE DAYLIST_RELEASE_EPOCH
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(maintainer "${DAYLIST_MAINTAINER}")
set(contact_field "Upstream-Contact: ${DAYLIST_MAINTAINER}\n")
if(maintainer STREQUAL "")
  set(maintainer "Unofficial build <unofficial-build@daylist.invalid>")
  set(contact_field)
endif()
set(homepage_field)
set(url_field)
set(pkgbuild_url)
if(NOT DAYLIST_HOMEPAGE STREQUAL "")
  set(homepage_field "Homepage: ${DAYLIST_HOMEPAGE}\n")
  set(url_field "URL:            ${DAYLIST_HOMEPAGE}\n")
  set(pkgbuild_url "url='${DAYLIST_HOMEPAGE}'\n")
endif()
# LICENSE's permission text as a field: lines indented, a blank one " .".
file(READ LICENSE license_text)
string(REGEX REPLACE "^.*\n\nPermission" "Permission" license_text "${license_text}")
string(STRIP "${license_text}" license_text)
string(REPLACE "\n\n" "\n.\n" license_text "${license_text}")
string(REPLACE "\n" "\n " license_text " ${license_text}")
foreach(form IN ITEMS debian rpm)
  execute_process(COMMAND bash packaging/changelog.sh ${form} NEWS.md "${maintainer}"
                  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE ${form}_changelog
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
file(WRITE ${recipes}/debian/changelog "${debian_changelog}")
string(STRIP "${rpm_changelog}" rpm_changelog)
file(COPY packaging/debian/rules packaging/debian/source DESTINATION ${recipes}/debian)
foreach(recipe IN ITEMS debian/control debian/copyright daylist.spec PKGBUILD)
  configure_file(packaging/${recipe}.in ${recipes}/${recipe} @ONLY)
endforeach()
