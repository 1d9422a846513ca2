#!/usr/bin/env python3
"""A loopback HTTP server for the message download tests, on Python's http.server.

Serves files of a folder, logs each request line and its headers to a log file, and answers
"/status/<code>" with that status; "/gzip/<file>" comes compressed to a client that accepts it. With --tls it speaks HTTPS with the given certificate.
Prints its port on the first line of standard output.
"""
import argparse
import gzip
import http.server
import os
import ssl
import sys

parser = argparse.ArgumentParser()
parser.add_argument("root")
parser.add_argument("log")
parser.add_argument("--tls", nargs=2, metavar=("CERT", "KEY"))
args = parser.parse_args()


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *values):
        pass

    def do_GET(self):
        with open(args.log, "a") as log:
            log.write("GET " + self.path + "\n")
            for key, value in self.headers.items():
                log.write("  " + key + ": " + value + "\n")
        path = self.path.split("?")[0]
        if path.startswith("/status/"):
            code = int(path.split("/")[2])
            self.send_response(code, "Status %d here" % code)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        compress = path.startswith("/gzip/") and "gzip" in self.headers.get("Accept-Encoding", "")
        if path.startswith("/gzip/"):
            path = path[len("/gzip"):]
        local = os.path.join(args.root, path.lstrip("/"))
        if not os.path.isfile(local):
            self.send_response(404, "Not Found Here")
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        data = open(local, "rb").read()
        self.send_response(200)
        self.send_header("Content-Type", "text/html")
        if compress:
            data = gzip.compress(data)
            self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
if args.tls:
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(args.tls[0], args.tls[1])
    server.socket = context.wrap_socket(server.socket, server_side=True)
print(server.server_address[1], flush=True)
server.serve_forever()
