#!/usr/bin/env python3
"""Serves the web build's site folder on 127.0.0.1 as a real host would: the types browsers insist
on (.wasm as application/wasm for streaming compilation), brotli (or gzip, for a browser that
offers only that) for the text and wasm files, and an ETag so a revalidation of an unchanged file
costs no body. Port 0 picks a free one; the first line printed is the address. --traffic prints
one JSON line per answer (path, status, body bytes sent), for the web bench.

A small host for development and tests, not for the open internet; still it keeps to the site and
its limits: a path it cannot read is a 400, a link out of the folder a 404, a connection idle for
--timeout seconds is closed, at most --max-connections are served at once (the rest get a 503),
the compressed copies are one per file (the latest version) within --cache-bytes, and a file
being rewritten while asked for is answered 503 with Retry-After rather than in part."""
import argparse
import errno
import functools
import gzip
import hashlib
import http.server
import json
import os
import sys
import threading
import time
import urllib.parse
from collections import OrderedDict

try:
    import brotli  # Debian's python3-brotli
except ImportError:
    brotli = None

TYPES = {
    ".wasm": "application/wasm",
    ".js": "text/javascript",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".data": "application/octet-stream",
    ".html": "text/html; charset=utf-8",
    ".png": "image/png",
    ".ttf": "font/ttf",
}
# PNG is compressed already; everything else here shrinks.
COMPRESSED = {".png"}
# Best first. Brotli's largest window and quality: compressed once per version of a file.
ENCODINGS = (["br"] if brotli else []) + ["gzip"]
ENCODE = {
    "br": lambda raw: brotli.compress(raw, quality=11, lgwin=24),
    "gzip": lambda raw: gzip.compress(raw, 9, mtime=0),
}


# A file changed this recently may still be being written.
SETTLE_SECONDS = 0.1


class Changing(Exception):
    """The file changed while it was read."""


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def setup(self):
        self.timeout = self.server.timeout_seconds  # a request that stalls is dropped
        super().setup()

    def send_head(self):
        try:
            # A path that does not decode, or holds a NUL, names no file of the site.
            wanted = urllib.parse.unquote(self.path.split("?", 1)[0].split("#", 1)[0],
                                          errors="strict")
            if "\0" in wanted:
                raise ValueError(wanted)
            path = self.translate_path(self.path)
            if os.path.isdir(path):
                if not self.path.split("?", 1)[0].endswith("/"):
                    return super().send_head()  # the redirect to the folder's address
                path = os.path.join(path, "index.html")
            if not self.server.inside(path):
                raise FileNotFoundError(path)
            stat = os.stat(path)
            body, etag, encoding = self.server.prepared(path, stat, self.accepted_encodings())
        except (ValueError, UnicodeError):
            self.send_error(400, "Bad path")
            return None
        except Changing:
            self.send_response(503)
            self.send_header("Retry-After", "1")
            self.send_header("Content-Length", "0")
            self.end_headers()
            return None
        except OSError:
            self.send_error(404, "File not found")
            return None
        if etag in [t.strip() for t in self.headers.get("If-None-Match", "").split(",")]:
            self.sent = 0
            self.send_response(304)
            self.send_header("ETag", etag)
            self.end_headers()
            return None
        self.sent = len(body) if self.command != "HEAD" else 0
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("ETag", etag)
        self.end_headers()
        return _Body(body)

    def accepted_encodings(self):
        accepted = set()
        for offer in self.headers.get("Accept-Encoding", "").split(","):
            name, _, weight = offer.partition(";")
            try:
                refused = float(weight.strip().removeprefix("q=")) == 0 if weight else False
            except ValueError:
                refused = False
            if not refused:
                accepted.add(name.strip())
        return accepted

    def end_headers(self):
        # Always revalidated: a rebuilt game is seen on the next load (offline play is the
        # service worker's job, not the HTTP cache's).
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_request(self, code="-", size="-"):
        if self.server.traffic:
            line = json.dumps({"path": self.path, "status": int(code) if str(code).isdigit() else 0,
                               "bytes": getattr(self, "sent", 0)})
            with self.server.print_lock:
                print(line, flush=True)
        elif self.server.verbose:
            super().log_request(code, size)

    def log_message(self, format, *args):
        if self.server.verbose:
            super().log_message(format, *args)


class _Body:
    """The prepared bytes, read the way copyfile reads a file."""

    def __init__(self, data):
        self.data, self.at = data, 0

    def read(self, n=-1):
        end = len(self.data) if n < 0 else self.at + n
        chunk = self.data[self.at:end]
        self.at += len(chunk)
        return chunk

    def close(self):
        pass


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def __init__(self, address, handler, directory, timeout_seconds=10.0, max_connections=64,
                 cache_bytes=256 << 20):
        super().__init__(address, handler)
        self.root = os.path.realpath(directory)
        self.timeout_seconds = timeout_seconds
        self.slots = threading.BoundedSemaphore(max_connections)
        self.cache_bytes, self.cached_bytes = cache_bytes, 0
        # (path, encoding) -> (version, (body, etag, encoding)), least recently used first.
        self.cache = OrderedDict()
        self.cache_lock, self.print_lock = threading.Lock(), threading.Lock()

    def inside(self, path):
        """Whether the file, its links followed, is in the site."""
        real = os.path.realpath(path)
        return real == self.root or real.startswith(self.root + os.sep)

    def process_request(self, request, client_address):
        # One thread per connection, up to the cap; past it a short 503 and the door shut.
        if not self.slots.acquire(blocking=False):
            try:
                request.sendall(b"HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\n"
                                b"Retry-After: 1\r\nConnection: close\r\n\r\n")
            except OSError:
                pass
            self.shutdown_request(request)
            return
        try:
            super().process_request(request, client_address)
        except BaseException:
            self.slots.release()
            raise

    def process_request_thread(self, request, client_address):
        try:
            super().process_request_thread(request, client_address)
        finally:
            self.slots.release()

    def prepared(self, path, stat, accepted):
        """(body, etag, encoding or None) of a file, compressed once per version of it."""
        encoding = None
        if os.path.splitext(path)[1] not in COMPRESSED:
            encoding = next((e for e in ENCODINGS if e in accepted), None)
        key, version = (path, encoding), (stat.st_ino, stat.st_mtime_ns, stat.st_size)
        with self.cache_lock:
            hit = self.cache.get(key)
            if hit and hit[0] == version:
                self.cache.move_to_end(key)
                return hit[1]
        raw = read_whole(path, version)
        digest = hashlib.sha256(raw).hexdigest()[:32]
        body = ENCODE[encoding](raw) if encoding else raw
        answer = (body, f'"{digest}{"-" + encoding if encoding else ""}"', encoding)
        with self.cache_lock:
            old = self.cache.pop(key, None)
            if old:
                self.cached_bytes -= len(old[1][0])
            if len(body) <= self.cache_bytes:
                self.cache[key] = (version, answer)
                self.cached_bytes += len(body)
            while self.cached_bytes > self.cache_bytes:
                _, (_, dropped) = self.cache.popitem(last=False)
                self.cached_bytes -= len(dropped[0])
        return answer

    def warm(self, directory):
        """Compresses every file ahead, so that no first visit waits for brotli's best."""
        for folder, _, names in os.walk(directory):
            for name in names:
                path = os.path.join(folder, name)
                if not self.inside(path):
                    continue  # never served
                try:
                    for encoding in ENCODINGS:
                        self.prepared(path, os.stat(path), {encoding})
                except (OSError, Changing):
                    pass  # answered (or refused) when asked for, as before


def read_whole(path, version):
    """The file's bytes, only when it stood still while read (as `version` saw it, and for a
    moment before): a rewrite in progress raises Changing instead of giving a part."""
    with open(path, "rb") as f:
        raw = f.read()
        after = os.fstat(f.fileno())
    if (after.st_ino, after.st_mtime_ns, after.st_size) != version or len(raw) != after.st_size:
        raise Changing(path)
    if time.time_ns() - after.st_mtime_ns < SETTLE_SECONDS * 1e9:
        raise Changing(path)
    return raw


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("directory")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--quiet", action="store_true")
    parser.add_argument("--traffic", action="store_true")
    parser.add_argument("--timeout", type=float, default=10.0,
                        help="seconds a connection may stay silent")
    parser.add_argument("--max-connections", type=int, default=64)
    parser.add_argument("--cache-bytes", type=int, default=256 << 20)
    args = parser.parse_args()
    handler = functools.partial(Handler, directory=args.directory)
    try:
        server = Server(("127.0.0.1", args.port), handler, args.directory, args.timeout,
                        args.max_connections, args.cache_bytes)
    except OSError as e:
        # One line a newcomer can act on, not a traceback.
        if e.errno == errno.EADDRINUSE:
            print(f"serve.py: port {args.port} is taken; set NUMBOX_WEB_PORT to a free one "
                  f"(NUMBOX_WEB_PORT=8081 ./play --web)", file=sys.stderr)
        else:
            print(f"serve.py: cannot serve on port {args.port}: {e.strerror}", file=sys.stderr)
        return 1
    with server:
        server.verbose = not args.quiet
        server.traffic = args.traffic
        server.warm(args.directory)
        print(f"serving http://127.0.0.1:{server.server_address[1]}/", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
