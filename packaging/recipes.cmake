# SPDX-License-Identifier: MIT
# Fills the three families' recipes into recipes/ of the build folder:
# debian/ (control, rules, changelog from NEWS.md, copyright from LICENSE),
# the spec with its %changelog, and the PKGBUILD. tools/dist.sh puts debian/
# and the spec into the source tarball. Each is dated by the release in
# NEWS.md, so the same commit gives the same bytes.
set(recipes ${CMAKE_BINARY_DIR}/recipes)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS LICENSE packaging/changelog.sh
             packaging/debian/rules packaging/debian/source/format)
execute_process(COMMAND date -u -d "${DAYLIST_RELEASE_TIME}" +%s OUTPUT_VARIABLE DAYLIST_RELEASE_EPOCH
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

# A format that needs a maintainer says plainly, unless one is given, that
# nobody publishes this build; an unset page is left out.
set(daylist_maintainer "${DAYLIST_MAINTAINER}")
set(daylist_contact_field)
if(daylist_maintainer STREQUAL "")
  set(daylist_maintainer "Unofficial build <unofficial-build@daylist.invalid>")
else()
  set(daylist_contact_field "Upstream-Contact: ${DAYLIST_MAINTAINER}\n")
endif()
set(daylist_homepage_field)
set(daylist_url_field)
set(daylist_pkgbuild_url)
if(NOT DAYLIST_HOMEPAGE STREQUAL "")
  set(daylist_homepage_field "Homepage: ${DAYLIST_HOMEPAGE}\n")
  set(daylist_url_field "URL:            ${DAYLIST_HOMEPAGE}\n")
  set(daylist_pkgbuild_url "url='${DAYLIST_HOMEPAGE}'\n")
endif()

# debian/copyright holds LICENSE's text as a field: each line indented, a
# blank line written " ." (no empty line may stand inside a field).
file(READ LICENSE daylist_license_text)
string(REGEX REPLACE "^.*\n\nPermission" "Permission" daylist_license_text "${daylist_license_text}")
string(STRIP "${daylist_license_text}" daylist_license_text)
string(REPLACE "\n\n" "\n.\n" daylist_license_text "${daylist_license_text}")
string(REPLACE "\n" "\n " daylist_license_text " ${daylist_license_text}")

foreach(form IN ITEMS debian rpm)
  execute_process(COMMAND bash packaging/changelog.sh ${form} NEWS.md "${daylist_maintainer}"
                  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE daylist_${form}_changelog
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
file(WRITE ${recipes}/debian/changelog "${daylist_debian_changelog}")
string(STRIP "${daylist_rpm_changelog}" daylist_rpm_changelog)
configure_file(packaging/debian/control.in ${recipes}/debian/control @ONLY)
configure_file(packaging/debian/copyright.in ${recipes}/debian/copyright @ONLY)
file(COPY packaging/debian/rules packaging/debian/source DESTINATION ${recipes}/debian)
configure_file(packaging/daylist.spec.in ${recipes}/daylist.spec @ONLY)
configure_file(packaging/PKGBUILD.in ${recipes}/PKGBUILD @ONLY)
