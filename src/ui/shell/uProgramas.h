// Which modules are switched on in the database, which one the user works
// in, and one access catalogue per active module for the logged user's group.
#pragma once

#include "core/base/InterfaceProgramas.h"
#include "ui/access/uAcesso.h"

#include <QString>
#include <QStringList>
#include <map>
#include <memory>

namespace kelpo::core {
class IUsuarioLogado;
}

namespace kelpo::ui::shell {

enum class TVarianteProgramas { Torvik, Ulmec };

class TProgramas : public core::IProgramas {
 public:
  // The program's IProgramas for its life; the previous one comes back after it.
  explicit TProgramas(TVarianteProgramas variante = TVarianteProgramas::Torvik);
  ~TProgramas() override;
  TProgramas(const TProgramas&) = delete;
  TProgramas& operator=(const TProgramas&) = delete;

  QStringList getModulosAtivos() const override;
  QString getNomeModuloAtual() const override { return getNomeModulo(fSiglaModuloAtual); }
  QString getSiglaModuloAtual() const override { return fSiglaModuloAtual; }
  // Makes the module current: AcessoGeral becomes its catalogue (none when
  // it is not active), the context's user the last login's, and the
  // session's audit row names the module.
  void setModuloAtual(const QString& programa) override;
  QString getNomeModulo(const QString& siglaModulo) const override;
  bool temModuloAtivo(const QString& siglaModulo) const override;

  // The active list afresh from `modulos` (Torvik always), without catalogues.
  void carregarModulosAtivos();
  // Reloads the list and the catalogues, then makes the current module current again.
  void checarModulosAtivos();
  // One catalogue per active module, in the module table's order, each
  // writing the rights rows the group still lacks.
  void aplicarDiretrizes();
  // Sum of 2^position over the active modules of positions 0 to 8.
  int ModulosCheckSum() const;
  void addModuloAtivo(const QString& codigo);

  // The user of the last login; not owned. Null before it or for none.
  void setUsuarioT(core::IUsuarioLogado* usuario) { fUsuarioT = usuario; }
  TAcesso* catalogo(const QString& codigo) const;

 private:
  TVarianteProgramas fVariante;
  std::map<QString, std::unique_ptr<TAcesso>> fModulosAtivos;  // sorted; null until loaded
  QString fSiglaModuloAtual = core::MODULO_GERAL;
  core::IUsuarioLogado* fUsuarioT = nullptr;
  core::IProgramas* fAnterior = nullptr;
};

// The catalogue of a module's code for the group; null for a code without one.
std::unique_ptr<TAcesso> criarCatalogoModulo(const QString& codigo, int idGrupo);

}  // namespace kelpo::ui::shell
