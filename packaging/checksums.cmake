# SPDX-License-Identifier: MIT
# Run by cpack after it wrote the package, the last of its scripts: writes
# SHA256SUMS into the folder the package is written to, in sha256sum's own
# format, for the packages and for the source tarball when it stands there
# too (as it does in a release build, where the dist target wrote it first).
# The packages are still in cpack's own folder here, with the bytes they will have.
set(folder "${CPACK_PACKAGE_DIRECTORY}")
set(listed ${CPACK_PACKAGE_FILES})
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
