#include "ui/access/forms/CatalogoAcessoGeral.h"

#include "core/base/Ganchos.h"
#include "ui/access/uPontoAcesso.h"
#include "ui/forms/ControleAcesso.h"

namespace kelpo::ui {

void instalarCatalogoAcessoGeral() {
  core::ganchos().instalar(TCatalogoAcesso{
      .temAcesso =
          [](const QString& ponto, const QString& operacao) {
            IAcesso* acesso = AcessoGeral;
            if (!acesso) return true;
            // An empty operation asks for the point itself: its "ACE" as the
            // five-flag record answers it.
            if (operacao.isEmpty()) return acesso->temAcesso(ponto).ACESSO;
            return acesso->temAcesso(ponto, operacao);
          },
      .getIdGrupo = [] { return AcessoGeral ? AcessoGeral->getIdGrupo() : -1; },
  });
}

}  // namespace kelpo::ui
