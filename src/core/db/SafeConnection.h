// Connections shared by work that must not use the program's default one:
// a second session on the program's own database (TSafeConnection) and the
// sessions on the partner systems' databases (Quenda, Tasy). Each class has
// one instance, created by its first requester and destroyed when the last
// requester releases it. Requesters are counted one by one, so one object's
// release never closes a connection another object still uses.
#pragma once

#include "platform/rtl/DateTime.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace kelpo::db {
class Connection;
}

namespace kelpo::core {

class TSafeConnection {
 public:
  virtual ~TSafeConnection();
  TSafeConnection(const TSafeConnection&) = delete;
  TSafeConnection& operator=(const TSafeConnection&) = delete;

  // EConnectionException when the program's database cannot be reached; no
  // instance is left behind and a later request tries again.
  static TSafeConnection* GetInstance(const void* requester);
  static void ReleaseInstance(const void* requester);

  // The session; null when a partner connection failed to open.
  db::Connection* connection() const { return fConnection.get(); }
  bool connected() const { return fConnection != nullptr; }
  // Statements on a shared session go one at a time: hold this while running them.
  std::unique_lock<std::mutex> bloquear() { return std::unique_lock<std::mutex>(fUso); }

  int GetRefCount() const;
  uint8_t GetStatus() const { return fStatus; }
  void SetStatus(uint8_t status);
  rtl::TDateTime GetDataAltStatus() const { return fDataAltStatus; }
  int GetId() const { return fId; }
  void SetId(int id) { fId = id; }

 protected:
  TSafeConnection() = default;
  virtual void ConnectInstance();
  void conectarKelpo();

  template <class T>
  static T* obter(std::unique_ptr<T>& instance, std::mutex& guarda, const void* requester);
  template <class T>
  static void liberar(std::unique_ptr<T>& instance, std::mutex& guarda, const void* requester);

  std::unique_ptr<db::Connection> fConnection;

 private:
  uint8_t fStatus = 0;
  rtl::TDateTime fDataAltStatus;
  int fId = 0;
  std::vector<const void*> fRef_Count;
  std::mutex fUso;
};

// A partner's database: credentials from fp_parametros_gerais; without them
// the instance runs on the program's own database.
class TSafeConnectionParceiro : public TSafeConnection {
 public:
  bool ValidConnection();
  bool IsKelpoConnection() const;
  const QString& usuario() const { return fUsuario; }
  const QString& database() const { return fDatabase; }

 protected:
  void abrirParceiro();
  virtual bool EsquemaExiste() = 0;
  QString esquemaVerificado() const;

  QString fSenha, fUsuario, fDatabase, fEsquema;
};

class TSafeConnectionQuenda : public TSafeConnectionParceiro {
 public:
  static TSafeConnectionQuenda* GetInstance(const void* requester);
  static void ReleaseInstance(const void* requester);

 protected:
  void ConnectInstance() override;
  bool EsquemaExiste() override;
};

class TSafeConnectionTasy : public TSafeConnectionParceiro {
 public:
  static TSafeConnectionTasy* GetInstance(const void* requester);
  static void ReleaseInstance(const void* requester);

 protected:
  void ConnectInstance() override;
  bool EsquemaExiste() override;
};

}  // namespace kelpo::core
