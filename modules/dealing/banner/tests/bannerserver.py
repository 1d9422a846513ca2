#!/usr/bin/env python3
"""A loopback banner server for the banner tests, on Python's http.server.

Logs each request line and its headers.
  /adview.php?what=...  302 to /pics/<first part of what>.gif, with a cookie
  /adclick.php?n=...    302 to /landing/<n>
  /pics/<name>.gif      a small GIF; /pics/big.gif is larger than the banner keeps
  /fail/...             500
Prints its port on the first line of standard output.
"""
import base64
import http.server
import sys
import urllib.parse

log_path = sys.argv[2]
GIF = base64.b64decode("R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7")


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *values):
        pass

    def answer(self, code, data=b"", extra=()):
        self.send_response(code)
        for key, value in extra:
            self.send_header(key, value)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def do_GET(self):
        with open(log_path, "a") as log:
            log.write("GET " + self.path + "\n")
            for key, value in self.headers.items():
                log.write("  " + key + ": " + value + "\n")
        base = "http://127.0.0.1:%d" % self.server.server_address[1]
        url = urllib.parse.urlsplit(self.path)
        query = urllib.parse.parse_qs(url.query)
        if url.path == "/adview.php":
            what = query.get("what", ["none"])[0].split("/")[0].lower()
            self.answer(302, extra=[("Location", base + "/pics/" + what + ".gif"), ("Set-Cookie", "ad=v1; Path=/")])
        elif url.path == "/bigview.php":
            self.answer(302, extra=[("Location", base + "/pics/big.gif")])
        elif url.path == "/adclick.php":
            self.answer(302, extra=[("Location", base + "/landing/" + query.get("n", [""])[0])])
        elif url.path == "/badclick.php":
            self.answer(302, extra=[("Location", "javascript:alert(1)")])
        elif url.path == "/pics/big.gif":
            self.answer(200, GIF + b"\0" * (3 * 1024 * 1024))
        elif url.path.startswith("/pics/"):
            self.answer(200, GIF)
        else:
            self.answer(500, b"failed")


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
print(server.server_address[1], flush=True)
server.serve_forever()
