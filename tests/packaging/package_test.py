#!/usr/bin/env python3
"""Tests of the Debian package, unpacked into a folder of their own (no root, no apt).

    package_test.py unpacked FOLDER BUILT_GAME WORK   the files, and both programs run from there
    package_test.py metadata FOLDER WORK              metadata, desktop entry and icon agree and validate
    package_test.py lintian FOLDER                    lintian finds no error

FOLDER holds the one .deb the fixture built (tests/packaging/build_package.cmake).

BUILT_GAME is the game of the build tree the package was made from: the unpacked one must
name the same version.
"""
import glob
import os
import shutil
import struct
import subprocess
import sys

APP_ID = "io.github.threetables.ThreeTables"
failures = []


def check(ok, message):
    if not ok:
        failures.append(message)
        print("FAIL:", message)


def run(command, **kwargs):
    print("$", " ".join(command))
    done = subprocess.run(command, capture_output=True, text=True, timeout=300, **kwargs)
    if done.stdout.strip():
        print(done.stdout.rstrip())
    if done.stderr.strip():
        print(done.stderr.rstrip())
    return done


def unpack(deb, work):
    shutil.rmtree(work, ignore_errors=True)
    root = os.path.join(work, "root")
    os.makedirs(root)
    done = run(["dpkg-deb", "-x", deb, root])
    if done.returncode != 0:
        sys.exit(f"dpkg-deb -x {deb} failed")
    return root


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", head[16:24])


def test_unpacked(deb, built_game, work):
    root = unpack(deb, work)
    games, share = os.path.join(root, "usr/games"), os.path.join(root, "usr/share")
    for path in ["games/threetables", "games/threetables-sim", "share/threetables/assets/EconomySheet.json",
                 "share/threetables/assets/art", f"share/applications/{APP_ID}.desktop",
                 f"share/icons/hicolor/scalable/apps/{APP_ID}.svg", f"share/metainfo/{APP_ID}.metainfo.xml",
                 "share/man/man6/threetables.6.gz", "share/man/man6/threetables-sim.6.gz",
                 "share/doc/threetables/copyright", "share/doc/threetables/changelog.gz",
                 "share/doc/threetables/screenshot.png"]:
        check(os.path.exists(os.path.join(root, "usr", path)), f"the package has no /usr/{path}")
    outside = [name for name in os.listdir(root) if name != "usr"]
    check(not outside, f"the package holds files outside /usr: {outside}")
    check(png_size(os.path.join(share, "doc/threetables/screenshot.png")) == (1280, 720),
          "the shipped screenshot is not a 1280x720 PNG")
    # The libraries as dpkg-shlibdeps found them in the programs, and the fonts.
    depends = run(["dpkg-deb", "-f", deb, "Depends"]).stdout
    for package in ["libc6", "libsdl2-2.0-0", "libsdl2-ttf-2.0-0", "libsqlite3-0", "libcurl4", "fonts-noto-color-emoji",
                    "fonts-dejavu-core"]:
        check(package in depends, f"the package does not depend on {package}")

    # A player's first run: a fresh home, another working folder, no display.
    home, elsewhere = os.path.join(work, "home"), os.path.join(work, "elsewhere")
    os.makedirs(home)
    os.makedirs(elsewhere)
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
    env.update(HOME=home, XDG_DATA_HOME=os.path.join(home, "data"), XDG_CONFIG_HOME=os.path.join(home, "config"),
               XDG_STATE_HOME=os.path.join(home, "state"), SDL_AUDIODRIVER="dummy")
    game, sim = os.path.join(games, "threetables"), os.path.join(games, "threetables-sim")

    expected = subprocess.run([built_game, "--version"], capture_output=True, text=True).stdout
    version = run([game, "--version"], cwd=elsewhere, env=env)
    check(version.returncode == 0 and version.stdout == expected,
          f"threetables --version from the package says {version.stdout!r}, the build {expected!r}")

    shot = run([game, "--world", "1", "--level", "1", "--screenshot", "shot.png", "--after", "1"], cwd=elsewhere, env=env)
    check(shot.returncode == 0, f"the screenshot mode exited with {shot.returncode}")
    check(png_size(os.path.join(elsewhere, "shot.png")) == (1280, 720), "the screenshot is not a 1280x720 PNG")
    log_path = os.path.join(home, "state/threetables/threetables.log")
    log = open(log_path).read() if os.path.exists(log_path) else ""
    check(f"assets {os.path.realpath(share)}/threetables/assets" in log,
          f"the unpacked game did not draw from its own assets ({share}/threetables/assets); its log:\n{log}")
    check(os.path.exists(os.path.join(home, "data/threetables/prefs.sqlite3")), "no save in the fresh XDG data folder")

    play = run([sim, "play", "--world", "1", "--level", "1"], cwd=elsewhere, env=env)
    check(play.returncode == 0 and "result: world 1 level 1" in play.stdout,
          f"threetables-sim play exited with {play.returncode}")


def test_metadata(deb, work):
    root = unpack(deb, work)
    share = os.path.join(root, "usr/share")
    desktop = os.path.join(share, f"applications/{APP_ID}.desktop")
    check(run(["desktop-file-validate", desktop]).returncode == 0, "desktop-file-validate fails")
    check(run(["appstreamcli", "validate-tree", "--no-net", root]).returncode == 0,
          "appstreamcli validate-tree fails (the metadata, or its launchable desktop entry)")
    entry = dict(line.split("=", 1) for line in open(desktop) if "=" in line)
    check(entry.get("Icon", "").strip() == APP_ID, f"the desktop entry's icon is {entry.get('Icon')!r}, not {APP_ID}")
    check(entry.get("Exec", "").split()[0] == "threetables", "the desktop entry does not start threetables")
    metainfo = open(os.path.join(share, f"metainfo/{APP_ID}.metainfo.xml")).read()
    for part in (f"<id>{APP_ID}</id>", f"<launchable type=\"desktop-id\">{APP_ID}.desktop</launchable>"):
        check(part in metainfo, f"the metadata lacks {part}")


def test_lintian(deb):
    done = run(["lintian", "--fail-on", "error", "--display-info", deb])
    check(done.returncode == 0, "lintian reports errors (E: lines above)")


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    mode, args = sys.argv[1], sys.argv[2:]
    debs = glob.glob(os.path.join(args[0], "*.deb"))
    if len(debs) != 1:
        sys.exit(f"expected one package in {args[0]}, found {debs}: run the test Package.Builds first")
    args[0] = debs[0]
    if mode == "unpacked":
        test_unpacked(*args)
    elif mode == "metadata":
        test_metadata(*args)
    elif mode == "lintian":
        test_lintian(*args)
    else:
        sys.exit(__doc__)
    if failures:
        print(f"{len(failures)} failure(s)")
        return 1
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
