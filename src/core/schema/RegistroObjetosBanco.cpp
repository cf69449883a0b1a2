#include "core/schema/RegistroObjetosBanco.h"

#include "core/base/CodigosSistema.h"
#include "core/base/Ganchos.h"
#include "core/schema/EstruturaTorvik.h"
#include "core/schema/TriggersESocialProtocolo.h"
#include "core/schema/TriggersGerais.h"
#include "core/schema/TriggersPessoas.h"
#include "core/schema/modules/EstruturaModulos.h"
#include "core/schema/packages/PackageCollection.h"
#include "core/schema/payroll/EstruturaFolha.h"

namespace kelpo::core {

void registrarObjetosBanco() {
  const auto instaladas = ganchos().obter<TExtensoesEstrutura>();
  TExtensoesEstrutura e = instaladas ? *instaladas : TExtensoesEstrutura{};
  if (e.objetosBancoRegistrados) return;
  e.objetosBancoRegistrados = true;
  // The dictionary's package registry: the synchroniser installs them, and
  // the triggers that call a package are declared only when it is there.
  registrarPacotes();
  e.montarEstruturaFolha = [anterior = e.montarEstruturaFolha](TEstruturaTorvik& estrutura) {
    if (anterior) anterior(estrutura);
    montarEstruturaFolha(estrutura);
  };
  e.montarEstruturaMedicina = [anterior = e.montarEstruturaMedicina](TEstruturaTorvik& estrutura) {
    if (anterior) anterior(estrutura);
    montarEstruturaMedicina(estrutura);
  };
  e.montarEstruturaBeneficio = [anterior = e.montarEstruturaBeneficio](TEstruturaTorvik& estrutura) {
    if (anterior) anterior(estrutura);
    montarEstruturaBeneficio(estrutura);
  };
  e.montarEstruturaCargoSalario = [anterior = e.montarEstruturaCargoSalario](TEstruturaTorvik& estrutura) {
    if (anterior) anterior(estrutura);
    montarEstruturaCargoSalario(estrutura);
  };
  e.montarEstruturaSelecao = [anterior = e.montarEstruturaSelecao](TEstruturaTorvik& estrutura) {
    if (anterior) anterior(estrutura);
    montarEstruturaSelecao(estrutura);
  };
  e.montarEstruturaTreinamento = [anterior = e.montarEstruturaTreinamento](TEstruturaTorvik& estrutura) {
    if (anterior) anterior(estrutura);
    montarEstruturaTreinamento(estrutura);
  };
  e.montarEstruturaSagres = [anterior = e.montarEstruturaSagres](TEstruturaTorvik& estrutura) {
    if (anterior) anterior(estrutura);
    montarEstruturaSagres(estrutura);
  };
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
  ganchos().instalar(std::move(e));
}

}  // namespace kelpo::core
