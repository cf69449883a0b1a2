#include "ui/access/uPontoAcesso.h"

namespace kelpo::ui {

IAcesso* AcessoGeral = nullptr;

namespace {
std::unique_ptr<TListaOperacoes> ListaOperacoes;
}

TListaOperacoes& TListaOperacoes::GetInstance() {
  if (!ListaOperacoes) ListaOperacoes = std::make_unique<TListaOperacoes>();
  return *ListaOperacoes;
}

void TListaOperacoes::FreeInstance() {
  ListaOperacoes.reset();
}

void TListaOperacoes::AddOperacao(const core::TItem& operacao) {
  FOperacoesGerais.try_emplace(operacao.getCodigo(), operacao);
}

}  // namespace kelpo::ui
