# SPDX-License-Identifier: MIT
# Run by cpack after each package, the last of its scripts: writes
# SHA256SUMS, in sha256sum's format, beside the packages, for every release
# file of this version there (the dist target's source tarball, the packages
# cpack copied there) and the one just made, still in cpack's own folder.
# After the last package it lists them all.
cmake_policy(VERSION 3.25)
set(folder "${CPACK_PACKAGE_DIRECTORY}")
set(name "${CPACK_PACKAGE_NAME}")
set(version "${CPACK_PACKAGE_VERSION}")
file(GLOB released LIST_DIRECTORIES false "${folder}/${name}-${version}.tar.gz"
     "${folder}/${name}_${version}_*.deb" "${folder}/${name}-${version}-*.rpm"
     "${folder}/${name}-${version}-*-linux.tar.gz" "${folder}/${name}-${version}-*-linux-gnu.tar.gz")
set(by_name)
foreach(file IN LISTS released CPACK_PACKAGE_FILES)
  get_filename_component(file_name "${file}" NAME)
  set(path_of_${file_name} "${file}")
  list(APPEND by_name "${file_name}")
endforeach()
list(REMOVE_DUPLICATES by_name)
list(SORT by_name)
set(sums "")
foreach(file_name IN LISTS by_name)
  file(SHA256 "${path_of_${file_name}}" hash)
  string(APPEND sums "${hash}  ${file_name}\n")
endforeach()
file(WRITE "${folder}/SHA256SUMS" "${sums}")
