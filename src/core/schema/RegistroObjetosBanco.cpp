#include "core/schema/RegistroObjetosBanco.h"

#include "core/base/CodigosSistema.h"
#include "core/base/Ganchos.h"
#include "core/schema/EstruturaTorvik.h"
#include "core/schema/JobsESocial.h"
#include "core/schema/TriggersESocialProtocolo.h"
#include "core/schema/TriggersGerais.h"
#include "core/schema/TriggersPessoas.h"
#include "core/schema/TriggersVOZ.h"
#include "core/schema/customfields/CamposAdicionais.h"
#include "core/schema/modules/EstruturaModulos.h"
#include "core/schema/packages/PackageCollection.h"
#include "core/schema/payroll/EstruturaFolha.h"

namespace kelpo::core {

namespace {

// Runs `passo` after whatever the step held before.
void encadear(TExtensoesEstrutura::Passo& alvo, void (*passo)(TEstruturaTorvik&)) {
  alvo = [anterior = alvo, passo](TEstruturaTorvik& estrutura) {
    if (anterior) anterior(estrutura);
    passo(estrutura);
  };
}

}  // namespace

void registrarObjetosBanco() {
  const auto instaladas = ganchos().obter<TExtensoesEstrutura>();
  TExtensoesEstrutura e = instaladas ? *instaladas : TExtensoesEstrutura{};
  if (e.objetosBancoRegistrados) return;
  e.objetosBancoRegistrados = true;
  // The dictionary's package registry: the synchroniser installs them, and
  // the triggers that call a package are declared only when it is there.
  registrarPacotes();
  encadear(e.montarEstruturaFolha, montarEstruturaFolha);
  encadear(e.montarEstruturaMedicina, montarEstruturaMedicina);
  encadear(e.montarEstruturaPontoEletronico, montarEstruturaPontoEletronico);
  encadear(e.montarEstruturaGestaoPessoas, montarEstruturaGestaoPessoas);
  encadear(e.montarEstruturaBrenn, montarEstruturaBrenn);
  encadear(e.montarEstruturaBeneficio, montarEstruturaBeneficio);
  encadear(e.montarEstruturaCargoSalario, montarEstruturaCargoSalario);
  encadear(e.montarEstruturaSelecao, montarEstruturaSelecao);
  encadear(e.montarEstruturaTreinamento, montarEstruturaTreinamento);
  encadear(e.montarEstruturaSagres, montarEstruturaSagres);
  e.montarTriggers = [anterior = e.montarTriggers](TEstruturaTorvik& estrutura) {
    if (anterior) anterior(estrutura);
    TDatabase& db = estrutura.Estrutura();
    const int modulo = db.posicaoModulo();
    db.setPosicaoModulo(MODULO_GERAL);
    montarTriggers(db);
    if (modulo >= 0 && modulo < int(db.tabelasModulos().size()))
      db.setPosicaoModulo(db.tabelasModulos().at(modulo).NomeModulo);
  };
  e.montarTriggersPessoas = [anterior = e.montarTriggersPessoas](TEstruturaTorvik& estrutura) {
    if (anterior) anterior(estrutura);
    montarTriggersPessoas(estrutura.Estrutura());
  };
  e.MontarTriggersESocial = [anterior = e.MontarTriggersESocial](TEstruturaTorvik& estrutura) {
    if (anterior) anterior(estrutura);
    MontarTriggersESocial(estrutura.Estrutura());
  };
  e.montarIntegracaoVOZ = [anterior = e.montarIntegracaoVOZ](TEstruturaTorvik& estrutura) {
    if (anterior) anterior(estrutura);
    if (estrutura.variante() == TVarianteEstrutura::Torvik) montarIntegracaoVOZ(estrutura.Estrutura());
  };
  e.MontarJobs = [anterior = e.MontarJobs](TEstruturaTorvik& estrutura) {
    if (anterior) anterior(estrutura);
    MontarJobs(estrutura);
  };
  e.montarCamposExtras = [anterior = e.montarCamposExtras](TEstruturaTorvik& estrutura) {
    if (anterior) anterior(estrutura);
    montarCamposExtras(estrutura);
  };
  ganchos().instalar(std::move(e));
}

}  // namespace kelpo::core
