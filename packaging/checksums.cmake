# SPDX-License-Identifier: MIT
# Run by cpack after it wrote the package, the last of its scripts: writes
# SHA256SUMS beside the package, in sha256sum's own format, for the package
# and for the source tarball when it stands there too (as it does in a
# release build, where the dist target wrote it first).
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  get_filename_component(folder "${deb}" DIRECTORY)
  set(listed "${deb}")
  set(tarball "${folder}/${CPACK_PACKAGE_NAME}-${CPACK_PACKAGE_VERSION}.tar.gz")
  if(EXISTS "${tarball}")
    list(PREPEND listed "${tarball}")
  endif()
  set(sums "")
  foreach(file IN LISTS listed)
    file(SHA256 "${file}" hash)
    get_filename_component(name "${file}" NAME)
    string(APPEND sums "${hash}  ${name}\n")
  endforeach()
  file(WRITE "${folder}/SHA256SUMS" "${sums}")
endforeach()
