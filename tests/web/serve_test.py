"""The page's server as a small host: bad paths, links out of the site, stalled and surplus
connections, its cache's bound, and a file rewritten while it is asked for."""
import functools
import http.client
import os
import socket
import sys
import tempfile
import threading
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "backends", "web"))
import serve  # noqa: E402


class Site(unittest.TestCase):
    def start(self, **limits):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)
        self.site = os.path.join(self.folder.name, "site")
        os.mkdir(self.site)
        self.write("index.html", b"<p>numbox</p>")
        with open(os.path.join(self.folder.name, "secret.txt"), "wb") as f:
            f.write(b"not for the page")
        os.symlink(os.path.join(self.folder.name, "secret.txt"), os.path.join(self.site, "out.txt"))
        os.symlink(os.path.join(self.site, "index.html"), os.path.join(self.site, "in.html"))
        serve.SETTLE_SECONDS = 0  # the files here are written by the test, not by a build
        handler = functools.partial(serve.Handler, directory=self.site)
        self.server = serve.Server(("127.0.0.1", 0), handler, self.site, **limits)
        self.server.verbose, self.server.traffic = False, False
        self.port = self.server.server_address[1]
        thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        thread.start()
        self.addCleanup(self.server.server_close)
        self.addCleanup(self.server.shutdown)

    def write(self, name, data):
        with open(os.path.join(self.site, name), "wb") as f:
            f.write(data)

    def get(self, path):
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=10)
        try:
            connection.request("GET", path, headers={"Accept-Encoding": "identity"})
            answer = connection.getresponse()
            return answer.status, answer.read()
        finally:
            connection.close()


class Paths(Site):
    def test_a_path_that_names_no_file_is_a_400_and_the_server_goes_on(self):
        self.start()
        for path in ["/index.html%00.png", "/%ff", "/a%00b/", "/%c3%28"]:
            with self.subTest(path=path):
                self.assertEqual(self.get(path)[0], 400)
        self.assertEqual(self.get("/index.html"), (200, b"<p>numbox</p>"))

    def test_a_link_out_of_the_site_is_not_served(self):
        self.start()
        self.assertEqual(self.get("/out.txt")[0], 404)
        self.assertEqual(self.get("/in.html"), (200, b"<p>numbox</p>"))
        self.assertEqual(self.get("/../secret.txt")[0], 404)


class Connections(Site):
    def test_a_stalled_request_is_dropped_after_the_timeout(self):
        self.start(timeout_seconds=0.2)
        with socket.create_connection(("127.0.0.1", self.port), timeout=10) as s:
            s.sendall(b"GET /index.html HTTP/1.1\r\nHost: x")
            said = b""
            while chunk := s.recv(4096):  # ends when the server closes
                said += chunk
        self.assertNotIn(b"200 OK", said)
        self.assertEqual(self.get("/index.html")[0], 200)

    def test_past_the_cap_a_connection_gets_a_503_until_one_ends(self):
        self.start(max_connections=3, timeout_seconds=30)
        idle = [socket.create_connection(("127.0.0.1", self.port), timeout=10) for _ in range(3)]
        try:
            # Each idle one holds its thread once the server has taken it in: wait for that by
            # asking until the answer is the refusal.
            for _ in range(200):
                if self.get("/index.html")[0] == 503:
                    break
            self.assertEqual(self.get("/index.html")[0], 503)
            self.assertLessEqual(threading.active_count(), 3 + 3)
        finally:
            for s in idle[1:]:
                s.close()
        statuses = [self.get("/index.html")[0] for _ in range(200)]
        self.assertIn(200, statuses)
        idle[0].close()


class Cache(Site):
    def test_one_copy_per_file_its_latest_version_within_the_byte_bound(self):
        self.start(cache_bytes=3000)
        path = os.path.join(self.site, "big.js")
        for version in range(300):
            self.write("big.js", bytes([65 + version % 26]) * 1000)
            os.utime(path, ns=(version * 10**9, version * 10**9))
            body = self.get("/big.js")[1]
            self.assertEqual(body, bytes([65 + version % 26]) * 1000)
        self.assertEqual(len(self.server.cache), 1)
        for name in ["a.js", "b.js", "c.js", "d.js"]:
            self.write(name, b"x" * 1000)
            self.get("/" + name)
        self.assertLessEqual(self.server.cached_bytes, 3000)
        self.assertEqual(self.server.cached_bytes, sum(len(v[1][0]) for v in self.server.cache.values()))


class Rewrites(Site):
    def test_a_file_rewritten_while_asked_for_is_sent_whole_or_not_at_all(self):
        self.start()
        serve.SETTLE_SECONDS = 0.1  # as served: a file changed this recently is not sent yet
        self.addCleanup(setattr, serve, "SETTLE_SECONDS", 0)
        versions = [bytes([c]) * 300_000 for c in b"AB"]
        self.write("app.js", versions[0])
        done = threading.Event()

        def rewrite():
            for n in range(300):
                with open(os.path.join(self.site, "app.js"), "wb") as f:
                    half = len(versions[n % 2]) // 2
                    f.write(versions[n % 2][:half])
                    f.flush()
                    f.write(versions[n % 2][half:])
            done.set()

        seen = {200: 0, 503: 0}
        wrong = []

        def read():
            while not done.is_set():
                status, body = self.get("/app.js")
                seen[status] = seen.get(status, 0) + 1
                if status == 200 and body not in versions:
                    wrong.append(len(body))

        writer = threading.Thread(target=rewrite)
        readers = [threading.Thread(target=read) for _ in range(4)]
        for t in [writer, *readers]:
            t.start()
        for t in [writer, *readers]:
            t.join()
        self.assertEqual(wrong, [], "answered 200 with part of a file")
        self.assertEqual(set(seen), {200, 503} & set(seen))
        for _ in range(10000):  # once it rests, the file is sent again
            if self.get("/app.js")[0] == 200:
                break
        self.assertIn(self.get("/app.js"), [(200, v) for v in versions])


if __name__ == "__main__":
    unittest.main()
