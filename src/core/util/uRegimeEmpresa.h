// The employer's regime: public, private or mixed.
#pragma once

#include <QString>
#include <memory>

namespace kelpo::db {
class Connection;
}

namespace kelpo::core {

enum TRegime { rePublica, rePrivada, reMista };

class TRegimeEmpresa {
 public:
  explicit TRegimeEmpresa(db::Connection& conexao);  // reads the regime

  // "P" is public; otherwise mixed when a hierarchy has the legal nature
  // 2038 or 2054, private when none. Any failure gives private.
  void ChecarRegimeEmpresa(db::Connection& conexao);
  TRegime regime() const { return regime_; }
  bool isPublica() const { return regime_ == rePublica; }
  bool isMista() const { return regime_ == reMista; }
  bool isPublicaOuMista() const { return regime_ != rePrivada; }
  QString getDescPublica() const;

 private:
  TRegime regime_ = rePrivada;
};

// The shared instance the login keeps, installed in core::ganchos().
struct TGanchoRegimeEmpresa {
  std::shared_ptr<TRegimeEmpresa> regime;
};
// The shared instance, or a new one read now (not kept).
std::shared_ptr<TRegimeEmpresa> getRegimeEmpresa(db::Connection& conexao);

}  // namespace kelpo::core
