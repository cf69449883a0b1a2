// The program's schema builder: declares the whole schema, module after
// module, in a fixed order. Steps that belong to other subsystems (module
// tables, triggers, staging tables, jobs, custom fields) are reached through
// the extensions they install at start-up.
#pragma once

#include "core/dictionary/EstruturaAbstract.h"

#include <functional>
#include <memory>

namespace kelpo::core {

class TEstruturaTorvik;

// The desktop program declares everything; the web API the same tables
// without the database triggers, types and jobs.
enum class TVarianteEstrutura { Torvik, Ulmec };

// The steps other subsystems plug into the builder: a hook installed once at
// start-up (`ganchos().instalar(TExtensoesEstrutura{...})`); a builder reads
// it when it is created and keeps that copy for its whole run. The trigger
// steps run last, once every table of the run is declared.
struct TExtensoesEstrutura {
  using Passo = std::function<void(TEstruturaTorvik&)>;
  Passo montarEstruturaSindicatos;
  Passo montarTriggers;
  Passo montarEstruturaFolha;
  Passo montarEstruturaMedicina;
  Passo montarEstruturaBeneficio;
  Passo montarEstruturaCargoSalario;
  Passo montarEstruturaPontoEletronico;
  Passo montarEstruturaGestaoPessoas;
  Passo montarEstruturaSelecao;
  Passo montarEstruturaTreinamento;
  Passo montarEstruturaSagres;
  Passo montarIntegracaoVOZ;
  Passo montarEstruturaBrenn;
  Passo montarTriggersPessoas;  // with the school, payment-group, country and schooling triggers
  Passo montarEstruturaESocial;
  Passo MontarTriggersESocial;
  Passo MontarJobs;
  Passo montarCamposExtras;              // before the temporary tables
  bool objetosBancoRegistrados = false;  // the general database objects are hooked in
  bool estruturaESocialRegistrada = false;
};

struct TEstruturasMontadas {
  bool estruturaFolha = false;
  bool estruturaMedicina = false;
  bool estruturaBeneficio = false;
  bool estruturaCargoSalarios = false;
  bool estruturaPonto = false;
  bool estruturaGestaoPessoas = false;
  bool estruturaSelecao = false;
  bool estruturaTreinamento = false;
};

class TEstruturaTorvik : public TEstruturaAbstract {
 public:
  explicit TEstruturaTorvik(TVarianteEstrutura variante = TVarianteEstrutura::Torvik);

  TVarianteEstrutura variante() const { return variante_; }
  // Ends the run: the custom fields, the temporary tables, then (on the
  // desktop) the database triggers, which need every table they touch.
  void montarCamposExtras() override;

  // Each module step declares once per builder.
  void montarEstruturaFolha();
  void montarEstruturaMedicina();
  void montarEstruturaBeneficio();
  void montarEstruturaCargoSalario();
  void montarEstruturaPontoEletronico();
  void montarEstruturaGestaoPessoas();
  void montarEstruturaSelecao();
  void montarEstruturaTreinamento();
  const TEstruturasMontadas& estruturasMontadas() const { return montadas_; }

  void montarTypes();
  void montarTabelasHistoricas();
  void montarEstruturaAuxiliarPessoas();
  void montarTabelasTemporarias();
  // Called by the payroll step: how each payroll event is posted to the financial system.
  void MontarParametrosIntegracaoFinanceira();

 private:
  void montarEstrutura();
  void ParteGeral();
  void montarEstruturaSindicatos();
  void montarEstruturaPessoas();
  void montarEstrutura2();
  void montarPosEstrutura();
  void montarTabelas_eSocial();
  void montarObjetosBanco();
  void passo(const TExtensoesEstrutura::Passo& p);
  void moduloPasso(bool& flag, const TExtensoesEstrutura::Passo& p);

  TVarianteEstrutura variante_;
  std::shared_ptr<const TExtensoesEstrutura> extensoes_;
  TEstruturasMontadas montadas_;
};

}  // namespace kelpo::core
