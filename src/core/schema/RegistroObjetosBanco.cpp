#include "core/schema/RegistroObjetosBanco.h"

#include "core/base/CodigosSistema.h"
#include "core/schema/EstruturaTorvik.h"
#include "core/schema/TriggersESocialProtocolo.h"
#include "core/schema/TriggersGerais.h"
#include "core/schema/TriggersPessoas.h"

namespace kelpo::core {

void registrarObjetosBanco() {
  TExtensoesEstrutura e = extensoesEstrutura();
  if (e.objetosBancoRegistrados) return;
  e.objetosBancoRegistrados = true;
  e.MontarTriggersESocial = [anterior = e.MontarTriggersESocial](TEstruturaTorvik& estrutura) {
    if (anterior) anterior(estrutura);
    TDatabase& db = estrutura.Estrutura();
    MontarTriggersESocial(db);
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
  setExtensoesEstrutura(std::move(e));
}

}  // namespace kelpo::core
