#!/usr/bin/env python3
"""Serves the web page on 127.0.0.1, as a static host with precompressed files would.

    serve.py PAGE_DIR [--port N]    (default port 8000; 0 picks a free one and prints it)

A request for FILE is answered with FILE.gz and "Content-Encoding: gzip" when the browser accepts gzip and the
.gz exists (the page's build writes one beside the wasm, the data package and the script); .wasm goes out as
application/wasm. Prints "serving http://127.0.0.1:PORT/" once it listens.
"""
import argparse
import http.server
import os
import sys


class ServePageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                      ".data": "application/octet-stream", ".ogg": "audio/ogg", ".js": "text/javascript"}

    def send_head(self):
        path = self.translate_path(self.path)
        gz = path + ".gz"
        if "gzip" in self.headers.get("Accept-Encoding", "") and os.path.isfile(path) and os.path.isfile(gz):
            try:
                f = open(gz, "rb")
            except OSError:
                return super().send_head()
            self.send_response(200)
            self.send_header("Content-Type", self.guess_type(path))
            self.send_header("Content-Encoding", "gzip")
            self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
            self.send_header("Cache-Control", "no-cache")
            self.end_headers()
            return f
        return super().send_head()

    def end_headers(self):
        if not any(h.startswith(b"Cache-Control") for h in getattr(self, "_headers_buffer", [])):
            self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, fmt, *args):
        pass


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("page")
    ap.add_argument("--port", type=int, default=8000)
    a = ap.parse_args()
    if not os.path.isfile(os.path.join(a.page, "index.html")):
        print(f"serve.py: {a.page} has no index.html (build the page first)", file=sys.stderr)
        sys.exit(1)
    handler = lambda *args, **kw: ServePageHandler(*args, directory=a.page, **kw)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", a.port), handler)
    print(f"serving http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
