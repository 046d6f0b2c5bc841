#!/usr/bin/env python3
"""Checks the manifest inside the Windows program.

  manifest_check.py [--windres PROGRAM] EXE

The manifest (resource type 24, number 1) must be well-formed UTF-8 XML,
since XP and later refuse to start a program whose manifest they can't parse;
it asks to run as the invoking user, names Vista to 11 as supported, asks
for no DPI awareness and depends on no other assembly. Two more rules keep
XP starting it: no element declares a namespace twice (that crashes XP SP2
without a hotfix) and trustInfo is not left in the asm.v1 namespace
(unpatched XP rejects it there).
"""
import argparse
import os
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
import xml.parsers.expat

RT_MANIFEST = 24
ASM_V1 = "urn:schemas-microsoft-com:asm.v1"
ASM_V3 = "urn:schemas-microsoft-com:asm.v3"
COMPATIBILITY = "urn:schemas-microsoft-com:compatibility.v1"
SUPPORTED_OS = {
    "{e2011457-1546-43c5-a5fe-008deee3d3f0}": "Vista",
    "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}": "7",
    "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}": "8",
    "{1f676c76-80e1-4239-95bb-83d0f6d0da78}": "8.1",
    "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}": "10 and 11",
}


def resources(res):
    """(type, name, language, data) of each entry of a .res file; numbered
    types and names as int, named ones as str."""
    def name_or_number(offset):
        if struct.unpack_from("<H", res, offset)[0] == 0xFFFF:
            return struct.unpack_from("<H", res, offset + 2)[0], offset + 4
        end = offset
        while struct.unpack_from("<H", res, end)[0] != 0:
            end += 2
        return res[offset:end].decode("utf-16-le"), end + 2

    offset = 0
    while offset + 8 <= len(res):
        data_size, header_size = struct.unpack_from("<II", res, offset)
        kind, after = name_or_number(offset + 8)
        name, after = name_or_number(after)
        after = (after + 3) & ~3
        language = struct.unpack_from("<H", res, after + 6)[0]
        data_start = offset + header_size
        yield kind, name, language, res[data_start:data_start + data_size]
        offset = (data_start + data_size + 3) & ~3


def manifest_of(windres, exe):
    with tempfile.TemporaryDirectory() as folder:
        res_path = os.path.join(folder, "resources.res")
        try:
            subprocess.run([windres, "-i", exe, "-O", "res", "-o", res_path], check=True, capture_output=True)
        except FileNotFoundError:
            sys.exit(f"cannot run {windres}")
        except subprocess.CalledProcessError as error:
            sys.exit(f"{windres} could not read the resources of {exe}:\n{error.stderr.decode().strip()}")
        with open(res_path, "rb") as file:
            res = file.read()
    found = [(language, data) for kind, name, language, data in resources(res) if (kind, name) == (RT_MANIFEST, 1)]
    return found


def namespace_faults(data):
    """Elements that declare the same namespace twice, as a prefix and as the default or twice over."""
    faults = []
    parser = xml.parsers.expat.ParserCreate()

    def start(name, attributes):
        declared = [value for key, value in attributes.items() if key == "xmlns" or key.startswith("xmlns:")]
        if len(declared) != len(set(declared)):
            faults.append(f"<{name}> declares a namespace twice")

    parser.StartElementHandler = start
    parser.Parse(data, True)
    return faults


def check(manifests):
    if len(manifests) != 1:
        return [f"{len(manifests)} manifests of number 1, not one"]
    language, data = manifests[0]
    faults = []
    if language != 0:
        faults.append(f"manifest language is {language:#06x}, not neutral")
    if data.startswith(b"\xef\xbb\xbf"):
        faults.append("manifest starts with a byte-order mark")
    if not data.startswith(b'<?xml version="1.0" encoding="UTF-8"'):
        faults.append("manifest does not declare itself UTF-8 XML")
    try:
        data.decode("utf-8")
    except UnicodeDecodeError as error:
        return faults + [f"manifest is not UTF-8: {error}"]
    try:
        root = ElementTree.fromstring(data)
        faults += namespace_faults(data)
    except (ElementTree.ParseError, xml.parsers.expat.ExpatError) as error:
        return faults + [f"manifest is not well-formed XML: {error}"]

    if root.tag != f"{{{ASM_V1}}}assembly" or root.get("manifestVersion") != "1.0":
        faults.append(f"root is {root.tag} (manifestVersion {root.get('manifestVersion')}), not asm.v1 assembly 1.0")
    identity = root.find(f"{{{ASM_V1}}}assemblyIdentity")
    if identity is None or not identity.get("name") or not identity.get("version") or identity.get("type") != "win32":
        faults.append("no assemblyIdentity of type win32 with a name and a version")
    if root.find(f".//{{{ASM_V1}}}trustInfo") is not None:
        faults.append("trustInfo is in the asm.v1 namespace, which unpatched XP rejects")
    levels = [(element.get("level"), element.get("uiAccess"))
              for element in root.iter() if element.tag.endswith("}requestedExecutionLevel")]
    if levels != [("asInvoker", "false")]:
        faults.append(f"requested execution levels are {levels}, not one asInvoker without uiAccess")
    if root.find(f"{{{ASM_V3}}}trustInfo/{{{ASM_V3}}}security/{{{ASM_V3}}}requestedPrivileges/"
                 f"{{{ASM_V3}}}requestedExecutionLevel") is None:
        faults.append("requestedExecutionLevel is not at trustInfo/security/requestedPrivileges in asm.v3")
    supported = [element.get("Id") for element in
                 root.findall(f"{{{COMPATIBILITY}}}compatibility/{{{COMPATIBILITY}}}application/"
                              f"{{{COMPATIBILITY}}}supportedOS")]
    if sorted(supported) != sorted(SUPPORTED_OS):
        missing = [SUPPORTED_OS[id_] for id_ in SUPPORTED_OS if id_ not in supported]
        faults.append(f"supportedOS lists {supported}; missing: {missing or 'none'}")
    for element in root.iter():
        local = element.tag.rsplit("}", 1)[-1]
        if local in ("dpiAware", "dpiAwareness"):
            faults.append(f"manifest asks for DPI awareness ({local}); the system is to scale the window")
        if local == "dependency":
            faults.append("manifest depends on another assembly (Common Controls 6?); the program needs none")
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--windres", default="i686-w64-mingw32-windres")
    parser.add_argument("exe")
    args = parser.parse_args()
    if not os.path.isfile(args.exe):
        sys.exit(f"{args.exe} does not exist: build the Windows program first")
    faults = check(manifest_of(args.windres, args.exe))
    for fault in faults:
        print(f"{args.exe}: {fault}", file=sys.stderr)
    if faults:
        return 1
    print(f"{args.exe}: manifest fits Windows 95 to 11")
    return 0


if __name__ == "__main__":
    sys.exit(main())
