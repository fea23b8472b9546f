/*
 * Accepts loopback connections and answers a request with a fixed two-byte body once its headers
 * are in, or in Hang mode keeps reading and stays silent. The constructor binds and listens before
 * it starts the thread, so a client may connect as soon as it returns. From then on Run alone
 * handles the client sockets, and callers reach the running loop only through the atomics for
 * status, stop flag and accepted count. The destructor joins the thread before it closes the
 * listener, because Run polls that socket until it ends.
 */
#pragma once
// A throwaway HTTP server on 127.0.0.1 for request tests. It runs on its own thread,
// serves many connections at once and shuts itself down after its lifetime even if nobody asks.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

class TestHttpServer {
 public:
  enum class Mode { Reply, Hang };  // Hang: accepts, reads, never answers

  explicit TestHttpServer(Mode mode, int status = 200, double lifetimeSeconds = 10.0)
      : mode_(mode), status_(status) {
    listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    // Port 0 in addr lets bind pick a free port, and getsockname writes the chosen one back. On a
    // failure port_ stays 0 and no thread starts, hence the joinable check in the destructor.
    if (listen_ < 0 || ::bind(listen_, reinterpret_cast<sockaddr*>(&addr), len) != 0 || ::listen(listen_, 16) != 0 ||
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
      return;
    }
    port_ = ntohs(addr.sin_port);
    auto deadline = std::chrono::steady_clock::now() +
                    std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(lifetimeSeconds));
    thread_ = std::thread([this, deadline] { Run(deadline); });
  }

  ~TestHttpServer() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (listen_ >= 0) ::close(listen_);
  }

  int Port() const { return port_; }  // 0 when the socket could not be set up
  int Accepted() const { return accepted_; }
  void SetStatus(int status) { status_ = status; }  // what later replies carry
  std::string Url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  // A port with nothing listening on it, so a connection there is refused.
  static int ClosedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), len);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
  }

 private:
  struct Client {
    int fd;
    std::string request;
  };

  void Run(std::chrono::steady_clock::time_point deadline) {
    std::vector<Client> clients;
    while (!stop_ && std::chrono::steady_clock::now() < deadline) {
      std::vector<pollfd> fds{{listen_, POLLIN, 0}};
      for (const Client& c : clients) fds.push_back({c.fd, POLLIN, 0});
      // The 20 ms timeout bounds how long a stop or the deadline goes unnoticed while the sockets
      // are quiet.
      if (::poll(fds.data(), fds.size(), 20) <= 0) continue;
      if (fds[0].revents & POLLIN) {
        int fd = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd >= 0) {
          clients.push_back({fd, {}});
          ++accepted_;
        }
      }
      // fds was filled before the accept, so fds[i] pairs with clients[i - 1] and a client
      // accepted just now waits for the next round. Closed clients only get fd -1 here and are
      // erased after the loop, which keeps that pairing intact.
      for (size_t i = 1; i < fds.size(); ++i) {
        if ((fds[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
        Client& c = clients[i - 1];
        char buf[1024];
        ssize_t n = ::read(c.fd, buf, sizeof buf);
        if (n <= 0) {
          ::close(c.fd);
          c.fd = -1;
          continue;
        }
        c.request.append(buf, static_cast<size_t>(n));
        // Headers may arrive in several reads, so they are gathered until the blank line that ends
        // them.
        if (mode_ == Mode::Reply && c.request.find("\r\n\r\n") != std::string::npos) {
          std::string reply = "HTTP/1.1 " + std::to_string(status_) +
                              " Test\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
          ::send(c.fd, reply.data(), reply.size(), MSG_NOSIGNAL);
          ::close(c.fd);
          c.fd = -1;
        }
      }
      std::erase_if(clients, [](const Client& c) { return c.fd < 0; });
    }
    for (const Client& c : clients) ::close(c.fd);
  }

  Mode mode_;
  std::atomic<int> status_;
  int listen_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> accepted_{0};
  std::thread thread_;
};
