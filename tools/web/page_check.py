#!/usr/bin/env python3
"""Opens a page in headless chromium on a phone-sized window, in real time, and reports
how long the game took to its first frame (the dev page's console line "first frame
after N ms"); then, after a wait, saves a screenshot.

    tools/web/page_check.py URL OUT.png [--wait SECONDS] [--size 540x960]

Speaks the DevTools protocol over a WebSocket with the standard library alone.
"""
import argparse
import base64
import json
import os
import re
import shutil
import socket
import struct
import subprocess
import sys
import tempfile
import time
import urllib.request


class DevToolsSocket:
    def __init__(self, url):
        match = re.match(r"ws://([^:/]+):(\d+)(/.*)", url)
        host, port, path = match.group(1), int(match.group(2)), match.group(3)
        self.sock = socket.create_connection((host, port))
        key = base64.b64encode(os.urandom(16)).decode()
        self.sock.sendall((f"GET {path} HTTP/1.1\r\nHost: {host}:{port}\r\nUpgrade: websocket\r\n"
                           f"Connection: Upgrade\r\nSec-WebSocket-Key: {key}\r\n"
                           "Sec-WebSocket-Version: 13\r\n\r\n").encode())
        response = b""
        while b"\r\n\r\n" not in response:
            response += self.sock.recv(1)
        if b" 101 " not in response.split(b"\r\n")[0]:
            raise RuntimeError("no WebSocket: " + response.decode(errors="replace"))
        self.next_id = 0
        self.events = []  # messages read while waiting for an answer

    def _read_exact(self, count):
        data = b""
        while len(data) < count:
            chunk = self.sock.recv(count - len(data))
            if not chunk:
                raise RuntimeError("the browser closed the connection")
            data += chunk
        return data

    def send(self, method, **params):
        self.next_id += 1
        payload = json.dumps({"id": self.next_id, "method": method, "params": params}).encode()
        header = bytes([0x81])
        mask = os.urandom(4)
        if len(payload) < 126:
            header += bytes([0x80 | len(payload)])
        elif len(payload) < 65536:
            header += bytes([0x80 | 126]) + struct.pack(">H", len(payload))
        else:
            header += bytes([0x80 | 127]) + struct.pack(">Q", len(payload))
        masked = bytes(b ^ mask[i % 4] for i, b in enumerate(payload))
        self.sock.sendall(header + mask + masked)
        return self.next_id

    def receive(self, timeout):
        self.sock.settimeout(timeout)
        message = b""
        while True:
            first, second = self._read_exact(2)
            length = second & 0x7F
            if length == 126:
                length = struct.unpack(">H", self._read_exact(2))[0]
            elif length == 127:
                length = struct.unpack(">Q", self._read_exact(8))[0]
            message += self._read_exact(length)
            if first & 0x80:
                return json.loads(message)

    def call(self, method, timeout=30, **params):
        wanted = self.send(method, **params)
        deadline = time.time() + timeout
        while time.time() < deadline:
            message = self.receive(deadline - time.time())
            if message.get("id") == wanted:
                return message.get("result", {})
            self.events.append(message)
        raise RuntimeError(f"{method}: no answer")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("url")
    parser.add_argument("screenshot")
    parser.add_argument("--wait", type=float, default=6)
    parser.add_argument("--size", default="540x960")
    args = parser.parse_args()
    width, height = (int(v) for v in args.size.split("x"))
    profile = tempfile.mkdtemp(prefix="page-check-")
    port = 9400 + os.getpid() % 500
    browser = subprocess.Popen(
        ["chromium", "--headless=new", "--no-sandbox", f"--remote-debugging-port={port}",
         f"--user-data-dir={profile}", f"--window-size={width},{height}", "about:blank"],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        targets = None
        for _ in range(100):
            try:
                targets = json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/json"))
                break
            except OSError:
                time.sleep(0.1)
        page = next(t for t in targets if t["type"] == "page")
        devtools = DevToolsSocket(page["webSocketDebuggerUrl"])
        devtools.call("Runtime.enable")
        devtools.call("Page.enable")
        devtools.call("Network.setCacheDisabled", cacheDisabled=True)
        devtools.call("Page.navigate", url=args.url)
        deadline = time.time() + args.wait
        first_frame = None
        while time.time() < deadline:
            try:
                message = devtools.events.pop(0) if devtools.events else devtools.receive(deadline - time.time())
            except (socket.timeout, TimeoutError):
                break
            if message.get("method") == "Runtime.consoleAPICalled":
                text = " ".join(str(a.get("value", "")) for a in message["params"]["args"])
                print("console:", text)
                found = re.search(r"first frame after (\d+) ms", text)
                if found:
                    first_frame = int(found.group(1))
            elif message.get("method") == "Runtime.exceptionThrown":
                print("exception:", message["params"]["exceptionDetails"].get("text"),
                      json.dumps(message["params"]["exceptionDetails"].get("exception", {}).get("description")))
        shot = devtools.call("Page.captureScreenshot", format="png")
        with open(args.screenshot, "wb") as out:
            out.write(base64.b64decode(shot["data"]))
        print("first frame:", f"{first_frame} ms" if first_frame is not None else "not seen")
        return 0 if first_frame is not None else 1
    finally:
        browser.terminate()
        browser.wait()
        shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
